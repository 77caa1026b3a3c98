/*
 * Opens and closes the panel by tweening its minimum width, so the width on screen depends on
 * whatever lays the panel out. Each coroutine runs one tween and resumes when that tween finishes.
 */
#include "game/widgets/black_background.h"

#include "engine/core/tween.h"

namespace game {

BlackBackground::BlackBackground(std::string name, eng::Color color)
    : eng::ColorRect(std::move(name), color) {}

void BlackBackground::set_progress(double progress) {
    // Progress 0.25 with a target width of 800 gives a minimum width of 200.
    set_custom_minimum_size({target_width * static_cast<float>(progress), minimum_height});
}

eng::Task BlackBackground::show_background() {
    show();
    auto tween = create_tween();
    tween->tween_method<double>([this](const double& p) { set_progress(p); }, 0.0, 1.0, animation_duration)
        .set_trans(eng::Trans::SINE)
        .set_ease(eng::Ease::IN_OUT);
    co_await tween->finished;
    set_custom_minimum_size({target_width, minimum_height});
}

eng::Task BlackBackground::hide_background() {
    auto tween = create_tween();
    tween->tween_method<double>([this](const double& p) { set_progress(p); }, 1.0, 0.0, animation_duration)
        .set_trans(eng::Trans::SINE)
        .set_ease(eng::Ease::IN_OUT);
    co_await tween->finished;
    // The closed width is set before hiding, so the next opening does not start from a wide panel.
    set_custom_minimum_size({0.0f, minimum_height});
    hide();
}

}  // namespace game
