// The window's content scaling: how the visible area follows from the window, and how they map.
#pragma once

#include "engine/core/math.h"

namespace eng {

enum class ContentScaleMode {
    // Visible area = window / factor; everything drawn factor times larger.
    FIXED,
    // Visible area = design viewport / factor, grown along one axis to the window's proportions ("expand")
    // and stretched over the whole window.
    FITTED,
};

struct DisplayScaling {
    ContentScaleMode mode = ContentScaleMode::FIXED;
    float factor = 1.0f;

    // The visible area's size for a window of `window_pixels` and the project's design viewport.
    Vec2 visible_size(Vec2 window_pixels, Vec2 design_viewport) const;
    // Visible-area units to window pixels.
    Transform2D visible_to_pixels(Vec2 window_pixels, Vec2 design_viewport) const;
    bool operator==(const DisplayScaling&) const = default;
};

}  // namespace eng
