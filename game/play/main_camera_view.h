// The play camera seen through what the play needs of it.
#pragma once

#include "engine/core/ref.h"
#include "game/play/camera_main.h"
#include "game/play/play_camera.h"

namespace game {

// Forwards each PlayCamera call to a CameraMain held through a Ref, which is read again and tested
// on every call. With no camera the calls still give an answer: the size is dropped, a zoom
// reports false, and both conversions hand the point back unchanged, so callers need no check of
// their own.
class MainCameraView : public PlayCamera {
  public:
    explicit MainCameraView(CameraMain* camera) : camera_(camera) {}

    CameraMain* camera() const { return camera_.get(); }

    void set_patchwork_size(eng::Vec2 patchwork_size, double sprite_scale_factor) override {
        if (CameraMain* c = camera_.get()) c->set_patchwork_size(patchwork_size, sprite_scale_factor);
    }
    bool zoom_with_delta(double zoom_delta) override {
        CameraMain* c = camera_.get();
        return c != nullptr && c->zoom_with_delta(zoom_delta);
    }
    eng::Vec2 screen_to_world(eng::Vec2 screen_pos) const override {
        CameraMain* c = camera_.get();
        return c != nullptr ? c->screen_to_world(screen_pos) : screen_pos;
    }
    eng::Vec2 world_to_screen(eng::Vec2 world_pos) const override {
        CameraMain* c = camera_.get();
        return c != nullptr ? c->world_to_screen(world_pos) : world_pos;
    }

  private:
    eng::Ref<CameraMain> camera_;
};

}  // namespace game
