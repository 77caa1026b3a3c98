/*
 * Forwards the play's camera calls to the flow controller's current camera. The lookup is repeated
 * on every call, so a replaced or missing camera needs no notice here.
 */
#include "game/services/camera_main_play_camera.h"

#include "game/play/camera_main.h"
#include "game/services/flow_controller.h"

namespace game {

CameraMainPlayCamera& CameraMainPlayCamera::instance() {
    static CameraMainPlayCamera camera;
    return camera;
}

// Null when there is no flow controller, no camera, or a camera of another type.
CameraMain* CameraMainPlayCamera::camera() {
    FlowController* flow = FlowController::get();
    return flow ? dynamic_cast<CameraMain*>(flow->camera_main.get()) : nullptr;
}

void CameraMainPlayCamera::set_patchwork_size(eng::Vec2 patchwork_size, double sprite_scale_factor) {
    if (CameraMain* c = camera()) c->set_patchwork_size(patchwork_size, sprite_scale_factor);
}

bool CameraMainPlayCamera::zoom_with_delta(double zoom_delta) {
    CameraMain* c = camera();
    return c && c->zoom_with_delta(zoom_delta);
}

// Without a camera both conversions return the position unchanged.
eng::Vec2 CameraMainPlayCamera::screen_to_world(eng::Vec2 screen_pos) const {
    CameraMain* c = camera();
    return c ? c->screen_to_world(screen_pos) : screen_pos;
}

eng::Vec2 CameraMainPlayCamera::world_to_screen(eng::Vec2 world_pos) const {
    CameraMain* c = camera();
    return c ? c->world_to_screen(world_pos) : world_pos;
}

}  // namespace game
