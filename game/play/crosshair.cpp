/*
 * Runs the fade that both kinds of crosshair share. Setting the flag only wakes the per-frame
 * step, which moves the strength toward 1 or 0 and then calls the hooks through which a subclass
 * updates its drawing. The step goes to sleep once the strength is back at 0, but keeps running
 * while the crosshair is shown.
 */
#include "game/play/crosshair.h"

#include <algorithm>

namespace game {

Crosshair::Crosshair(std::string name) : eng::ColorRect(std::move(name), eng::Color(1.0f, 1.0f, 1.0f, 0.0f)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_size(DEFAULT_SIZE);
}

void Crosshair::set_show_crosshair(bool show) {
    show_crosshair_ = show;
    // Hiding needs no wake-up, since processing stays on while the strength is above 0. Call this
    // after _ready(), which clears the flag.
    if (show) processing_ = true;
}

void Crosshair::set_ring_radius_px(float radius) {
    ring_radius_px_ = radius;
    settings_changed();
}

void Crosshair::set_line_width_px(float width) {
    line_width_px_ = width;
    settings_changed();
}

void Crosshair::_size_changed() {
    if (is_inside_tree()) set_offsets_preset(Preset::CENTER);
    resized_rect();
}

void Crosshair::_ready() {
    hide();
    set_color(color().with_alpha(0.0f));
    processing_ = false;
    // Centred anchors keep it in the middle of the visible area whatever the window does.
    set_anchors_and_offsets_preset(Preset::CENTER);
    start();
}

void Crosshair::_process(double delta) {
    if (!processing_) return;
    if (show_crosshair_) {
        if (fade_ < 1.0) {
            show();
            // A step of 0.05 s adds 0.05 / 0.25 = 0.2, so about five such steps reach full
            // strength.
            fade_ = std::min(1.0, fade_ + delta / FADE_IN_SPEED);
        }
    } else if (fade_ > 0.0) {
        fade_ -= delta / FADE_OUT_SPEED;
        if (fade_ <= 0.0) {
            // Set to exactly 0, which the equality test below relies on to stop the processing.
            fade_ = 0.0;
            hide();
        }
    }
    fade_stepped();
    if (!show_crosshair_ && fade_ == 0.0) {
        processing_ = false;
        processing_stopped();
    }
}

void Crosshair::_draw(eng::Canvas& canvas) {
    if (color().a <= 0.0f) return;
    eng::ColorRect::_draw(canvas);
}

}  // namespace game
