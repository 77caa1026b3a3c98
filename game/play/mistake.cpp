/*
 * Shows the marker at a point, plays its sound and fades it out with one tween. That tween also
 * locks out further markers: show_mistake refuses while it runs, and its final callback clears it
 * and hides the control.
 */
#include "game/play/mistake.h"

#include "engine/audio/audio_player.h"
#include "engine/core/tween.h"
#include "game/play/play_services.h"

namespace game {

Mistake::Mistake() : eng::Control("Mistake") {
    set_mouse_filter(MouseFilter::IGNORE);
    audio_ = add<eng::AudioPlayer>("MistakeAudio");
}

void Mistake::_ready() { hide(); }

bool Mistake::fading() const { return fade_tween_ && fade_tween_->is_running(); }

bool Mistake::show_mistake(eng::Vec2 screen_position) {
    if (fading()) return false;
    show();
    set_position(screen_position);
    if (services != nullptr && services->sfx() && audio_->stream()) audio_->play();
    // The previous fade left the alpha at 0, so it must be restored before the new one starts from
    // it.
    set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    fade_tween_ = create_tween();
    fade_tween_->tween_property<eng::Color>([this] { return modulate(); },
                                            [this](const eng::Color& c) { set_modulate(c); },
                                            eng::Color(1.0f, 1.0f, 1.0f, 0.0f), FADE_SECONDS);
    fade_tween_->tween_callback([this] {
        fade_tween_.reset();
        hide();
    });
    return true;
}

}  // namespace game
