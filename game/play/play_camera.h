// What the play needs of the play camera: the picture's extent for the zoom limits, step zooms, and the
// conversions between screen points and patchwork points. The play camera stands behind it.
#pragma once

#include "engine/core/math.h"

namespace game {

class PlayCamera {
  public:
    virtual ~PlayCamera() = default;

    // The picture's extent in patchwork units and its sprite scale factor.
    virtual void set_patchwork_size(eng::Vec2 patchwork_size, double sprite_scale_factor) = 0;
    // One zoom level in (positive) or out (negative); false when no step was started.
    virtual bool zoom_with_delta(double zoom_delta) = 0;
    virtual eng::Vec2 screen_to_world(eng::Vec2 screen_pos) const = 0;
    virtual eng::Vec2 world_to_screen(eng::Vec2 world_pos) const = 0;
};

}  // namespace game
