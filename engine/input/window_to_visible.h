// Maps window pixels to units of the visible area: where the visible area lies in the window and how big it
// is.
#pragma once

#include "engine/core/math.h"

namespace eng {

struct WindowToVisible {
    Vec2 window_size{1280.0f, 720.0f};            // pixels
    Rect2 viewport{0.0f, 0.0f, 1280.0f, 720.0f};  // the visible area's rectangle in window pixels
    Vec2 visible_size{1280.0f, 720.0f};           // its size in visible-area units

    // One unit per pixel over the whole window.
    static WindowToVisible identity(Vec2 window) { return {window, Rect2(Vec2(0.0f), window), window}; }
    Vec2 map(Vec2 window_pixels) const {
        Vec2 scale(viewport.size.x > 0.0f ? visible_size.x / viewport.size.x : 1.0f,
                   viewport.size.y > 0.0f ? visible_size.y / viewport.size.y : 1.0f);
        return (window_pixels - viewport.position) * scale;
    }
    Vec2 map_relative(Vec2 window_pixels) const { return map(window_pixels) - map(Vec2(0.0f)); }
};

}  // namespace eng
