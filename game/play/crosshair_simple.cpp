/*
 * Draws the ring as two arcs at a stored copy of the fade strength. Fade steps refresh that copy
 * only when the strength has moved, while a changed setting or size refreshes it regardless.
 */
#include "game/play/crosshair_simple.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace game {

namespace {
constexpr double FADE_EPSILON = 1e-5;
constexpr double INVISIBLE_FADE = 0.001;
}  // namespace

CrosshairSimple::CrosshairSimple(std::string name) : Crosshair(std::move(name)) {}

void CrosshairSimple::queue_redraw() {
    drawn_fade_ = fade();
    ++redraw_count_;
}

void CrosshairSimple::fade_stepped() {
    // At full strength the fade stands still, so no further redraws are requested. Strength 0 is
    // left to processing_stopped(), which clears the drawn copy.
    if (fade() > 0.0 && std::fabs(fade() - prev_fade_drawn_) > FADE_EPSILON) {
        prev_fade_drawn_ = fade();
        queue_redraw();
    }
}

void CrosshairSimple::processing_stopped() {
    // No fade comes within 1 of this value, so the next visible step counts as moved: 0.2 differs
    // from -1 by 1.2.
    prev_fade_drawn_ = -1.0;
    drawn_fade_ = 0.0;
}

void CrosshairSimple::settings_changed() {
    prev_fade_drawn_ = -1.0;
    queue_redraw();
}

void CrosshairSimple::resized_rect() {
    prev_fade_drawn_ = -1.0;
    queue_redraw();
}

void CrosshairSimple::_draw(eng::Canvas& canvas) {
    if (drawn_fade_ <= INVISIBLE_FADE) return;
    const float fade = static_cast<float>(drawn_fade_);
    const eng::Vec2 center = size() * 0.5f;
    const float radius = ring_radius_px();
    // Larger rings get more points: radius 12 gives 24, raised to 32, while radius 40 gives 80.
    const int points = std::max(32, static_cast<int>(2.0f * radius));
    const auto full = static_cast<float>(eng::TAU);
    // The outline is 2 px wider than the ring, leaving 1 px on each side, and has to come first or
    // it would cover the ring.
    canvas.draw_arc(center, radius, 0.0f, full, points, eng::Color(0.0f, 0.0f, 0.0f, 0.85f * fade),
                    line_width_px() + 2.0f, true);
    canvas.draw_arc(center, radius, 0.0f, full, points, eng::Color(1.0f, 1.0f, 1.0f, fade), line_width_px(),
                    true);
}

}  // namespace game
