/*
 * Fills its whole rectangle with the style, or draws nothing without one.
 */
#include "engine/ui/panel.h"

namespace eng {

void Panel::_draw(Canvas& canvas) {
    if (auto style = get_theme_stylebox("panel")) {
        style->draw(canvas, Rect2(Vec2(0.0f), size()));
    }
}

}  // namespace eng
