/*
 * Runs each showing of the label as one tween that fades in, holds, fades out and then hides it.
 * While the tween runs, every frame converts the stored world point to a screen position through
 * the camera, so the label keeps its place over the picture.
 */
#include "game/play/found_object_label.h"

#include "engine/core/tween.h"
#include "game/play/play_camera.h"

namespace game {

namespace {
const eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
const eng::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

FoundObjectLabel::FoundObjectLabel() : eng::Label("FoundObjectLabel") {
    set_mouse_filter(MouseFilter::IGNORE);
}

void FoundObjectLabel::_ready() { hide(); }

bool FoundObjectLabel::fading() const { return fade_tween_ && fade_tween_->is_running(); }

void FoundObjectLabel::show_found_object(eng::Vec2 in_world_position, const std::string& in_text) {
    // An earlier tween has to be stopped first; left running, it would go on writing the opacity
    // and its final callback would hide the new showing.
    if (fade_tween_) {
        fade_tween_->kill();
        fade_tween_.reset();
    }
    show();
    world_position = in_world_position;
    set_text(in_text);
    // Must come after the text, which determines the size, and before follow(), which centres the
    // label by half that size.
    set_size(get_combined_minimum_size());
    set_modulate(CLEAR);
    follow();

    auto getter = [this] { return modulate(); };
    auto setter = [this](const eng::Color& c) { set_modulate(c); };
    // The three stages add up to 0.1 + 2.5 + 0.25 = 2.85 seconds.
    fade_tween_ = create_tween();
    fade_tween_->tween_property<eng::Color>(getter, setter, OPAQUE, FADE_IN_SECONDS);
    fade_tween_->tween_interval(HOLD_SECONDS);
    fade_tween_->tween_property<eng::Color>(getter, setter, CLEAR, FADE_OUT_SECONDS);
    fade_tween_->tween_callback([this] {
        fade_tween_.reset();
        hide();
    });
}

void FoundObjectLabel::follow() {
    // Without a camera the label stays where it was last placed.
    if (camera_main == nullptr) return;
    set_position(camera_main->world_to_screen(world_position) - size() * 0.5f);
}

void FoundObjectLabel::_process(double) {
    if (is_visible() && fading()) follow();
}

}  // namespace game
