/*
 * Keeps a control at a point of the world by asking the camera, each frame it is visible, where
 * that point is on the screen. _ready hides it, so it must be shown afterwards to appear.
 */
#include "game/play/position_object_at_world.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/flow/flow_controller.h"
#include "game/play/camera_main.h"

namespace game {

PositionObjectAtWorld::PositionObjectAtWorld(std::string name) : eng::Control(std::move(name)) {}

void PositionObjectAtWorld::set_camera_main(CameraMain* camera) { camera_main_ = camera; }

void PositionObjectAtWorld::_ready() {
    hide();
    // A camera set before this point wins over both searches.
    if (camera_main_) return;
    if (const FlowController* flow = FlowController::get()) {
        // Gives null for a camera of another type, and the search goes on in the scene.
        camera_main_ = dynamic_cast<CameraMain*>(flow->camera_main.get());
    }
    // Without the flow controller (a screen on its own) the scene's camera will do.
    if (!camera_main_ && tree() != nullptr) camera_main_ = tree()->root()->find_as<CameraMain>("CameraMain");
    if (!camera_main_) eng::logf("{}: no CameraMain in the scene; it stays where it is", name());
}

void PositionObjectAtWorld::_process(double /*delta*/) {
    if (!is_visible()) return;
    if (CameraMain* camera = camera_main_.get()) {
        // Centred across, with its top edge on the point: at screen x 500 a width of 120 puts the
        // left edge at 440.
        set_position(camera->world_to_screen(world_position_) - eng::Vec2(size().x * 0.5f, 0.0f));
    }
}

}  // namespace game
