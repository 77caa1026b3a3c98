#include "game/play/crosshair.h"

#include <algorithm>

#include "engine/core/notification.h"
#include "engine/platform/display.h"
#include "engine/render/canvas.h"

namespace game {

Crosshair::Crosshair(std::string name) : eng::Node2D(std::move(name)) {}

void Crosshair::set_show_crosshair(bool show) {
    show_crosshair_ = show;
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

void Crosshair::set_size(eng::Vec2 size) {
    size_ = size;
    center_on_visible_area();
    resized();
}

void Crosshair::center_on_visible_area() {
    // The parent is a screen-space layer, so its origin is the visible area's top left.
    const eng::Display* display = eng::Display::current();
    const eng::Vec2 visible = display ? display->visible_size() : eng::Vec2(0.0f);
    set_position((visible - size_) * 0.5f);
}

void Crosshair::_ready() {
    hide();
    color_ = color_.with_alpha(0.0f);
    processing_ = false;
    center_on_visible_area();
    start();
}

void Crosshair::_process(double delta) {
    if (!processing_) return;
    if (show_crosshair_) {
        if (fade_ < 1.0) {
            show();
            fade_ = std::min(1.0, fade_ + delta / FADE_IN_SPEED);
        }
    } else if (fade_ > 0.0) {
        fade_ -= delta / FADE_OUT_SPEED;
        if (fade_ <= 0.0) {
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

void Crosshair::_notification(int what) {
    if (what == eng::NOTIFICATION_VISIBLE_SIZE_CHANGED) center_on_visible_area();
}

void Crosshair::_draw(eng::Canvas& canvas) {
    if (color_.a <= 0.0f) return;
    canvas.draw_rect({eng::Vec2(0.0f), size_}, color_);
}

}  // namespace game
