/*
 * Builds the node together with the render target it owns.
 */
#include "engine/render/offscreen_view.h"

namespace eng {

OffscreenView::OffscreenView(std::string name, Vec2i size)
    : Node(std::move(name)), target_(std::make_unique<RenderTarget>(size)) {}

}  // namespace eng
