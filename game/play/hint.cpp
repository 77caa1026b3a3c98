/*
 * Sends the spotlight along five random points that close in on a box. show_hint fixes the points
 * and the end radius, then a tween feeds stage_step a progress from 0 to 4. The tween pointer is
 * the state: it stays set after the run until hide_hint clears it.
 */
#include "game/play/hint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/data/random_source.h"
#include "game/play/play_services.h"
#include "game/play/spotlight.h"
#include "game/static_scripts.h"

namespace game {

Hint::Hint() : eng::Node2D("HintObject") {}

void Hint::show_hint(eng::Vec2 bounding_box_tl, eng::Vec2 bounding_box_br) {
    if (zoom_tween_) return;
    if (spotlight != nullptr) spotlight->show_spotlight();
    eng::Vec2 centre = (bounding_box_tl + bounding_box_br) * 0.5f;
    // Half the box's diagonal, so the final circle reaches its corners: a 60 by 80 box gives 50.
    hint_end_radius = glm::length(centre - bounding_box_tl);
    eng::RandomSource& source = random != nullptr ? *random : eng::RandomSource::global();
    eng::Vec2 half = patchwork_size * 0.5f;
    for (int i = 0; i <= STAGES; ++i) {
        // The scatter is 797.5 at the first point, 398.75 at the third and 0 at the last, which is
        // thus the centre.
        double r = MAXIMUM_STAGE_RADIUS * (1.0 - double(i) / STAGES);
        float x = centre.x + static_cast<float>(source.randf_range(-r, r));
        float y = centre.y + static_cast<float>(source.randf_range(-r, r));
        // The picture is centred on the origin; with patchwork_size still zero every point would
        // land there.
        hint_position[i] = {std::clamp(x, -half.x, half.x), std::clamp(y, -half.y, half.y)};
    }
    const bool fast = services != nullptr && services->fast_hints();
    const double duration = fast ? FAST_HINT_TIME_SECONDS : HINT_TIME_SECONDS;
    zoom_tween_ = create_tween();
    zoom_tween_->tween_method<double>([this](const double& p) { stage_step(p); }, 0.0, double(STAGES),
                                      duration);
    stage_step(0.0);
}

void Hint::stage_step(double p) {
    int stage = static_cast<int>(std::floor(p));
    // At p = 4 there is no next point: hint_position ends at index 4.
    if (stage >= STAGES) return;
    stage = std::max(stage, 0);
    double f = p - stage;
    eng::Vec2 from = hint_position[stage];
    eng::Vec2 to = hint_position[stage + 1];
    eng::Vec2 position = from + (to - from) * static_cast<float>(StaticScripts::ease_in_out(f));
    // The radius shrinks linearly while the position eases: with an end radius of 50, p = 2 gives
    // 750.
    float radius = MAXIMUM_RADIUS + (hint_end_radius - MAXIMUM_RADIUS) * static_cast<float>(p / STAGES);
    if (spotlight != nullptr) spotlight->set_spotlight(position, radius);
}

void Hint::hide_hint() {
    if (zoom_tween_) {
        zoom_tween_->kill();
        zoom_tween_.reset();
    }
    if (spotlight != nullptr) spotlight->hide_spotlight();
}

}  // namespace game
