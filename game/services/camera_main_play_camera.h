// The play's view of the play camera: the flow controller's CameraMain, looked up when asked.
#pragma once

#include "game/play/play_camera.h"

namespace game {

class CameraMain;

class CameraMainPlayCamera : public PlayCamera {
  public:
    // Holds nothing of its own, so one serves every play group.
    static CameraMainPlayCamera& instance();

    void set_patchwork_size(eng::Vec2 patchwork_size, double sprite_scale_factor) override;
    bool zoom_with_delta(double zoom_delta) override;
    eng::Vec2 screen_to_world(eng::Vec2 screen_pos) const override;
    eng::Vec2 world_to_screen(eng::Vec2 world_pos) const override;

  private:
    static CameraMain* camera();
};

}  // namespace game
