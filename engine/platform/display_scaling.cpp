#include "engine/platform/display_scaling.h"

namespace eng {

Vec2 DisplayScaling::visible_size(Vec2 window_pixels, Vec2 design_viewport) const {
    float f = factor > 0.0f ? factor : 1.0f;
    if (window_pixels.x <= 0.0f || window_pixels.y <= 0.0f) return {0.0f, 0.0f};
    if (mode == ContentScaleMode::FIXED) return window_pixels / f;
    Vec2 base = design_viewport / f;
    if (base.x <= 0.0f || base.y <= 0.0f) return window_pixels / f;
    float window_aspect = window_pixels.x / window_pixels.y;
    // Keep the whole design area in view and grow the side that the window's shape leaves room for.
    if (window_aspect > base.x / base.y) return {base.y * window_aspect, base.y};
    return {base.x, base.x / window_aspect};
}

Transform2D DisplayScaling::visible_to_pixels(Vec2 window_pixels, Vec2 design_viewport) const {
    Vec2 visible = visible_size(window_pixels, design_viewport);
    if (visible.x <= 0.0f || visible.y <= 0.0f) return {};
    return Transform2D::make(0.0f, window_pixels / visible, {0.0f, 0.0f});
}

}  // namespace eng
