/*
 * Fills the control's whole rectangle, from its local origin, with one stored colour.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/canvas.h"

namespace eng {

ColorRect::ColorRect(std::string name, Color color) : Control(std::move(name)), color_(color) {}

void ColorRect::_draw(Canvas& canvas) { canvas.draw_rect(Rect2(Vec2(0.0f), size()), color_); }

}  // namespace eng
