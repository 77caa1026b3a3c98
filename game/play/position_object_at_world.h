// An interface element that follows a patchwork point: the centre of its top edge stays on the screen
// point of `world_position` through every scroll and zoom. Its parent's origin must be the top left of
// the visible area (a screen-space layer).
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/control.h"

namespace game {

class CameraMain;

class PositionObjectAtWorld : public eng::Control {
  public:
    explicit PositionObjectAtWorld(std::string name = "PositionObjectAtWorld");

    eng::Vec2 world_position() const { return world_position_; }
    void set_world_position(eng::Vec2 world_position) { world_position_ = world_position; }
    // The play camera it follows. Unset by the time it starts, it takes the flow controller's.
    void set_camera_main(CameraMain* camera);
    CameraMain* camera_main() const { return camera_main_.get(); }

    void _ready() override;
    void _process(double delta) override;

  private:
    eng::Vec2 world_position_{0.0f};
    eng::Ref<CameraMain> camera_main_;
};

}  // namespace game
