// The marker of a tap that found nothing: it shows where the tap was, sounds, and fades away in a second.
#pragma once

#include <memory>

#include "engine/ui/control.h"

namespace eng {
class AudioPlayer;
class Tween;
}  // namespace eng

namespace game {

class PlayServices;

class Mistake : public eng::Control {
  public:
    static constexpr double FADE_SECONDS = 1.0;

    Mistake();

    // Reads the sound-effects setting.
    PlayServices* services = nullptr;

    // Shows the marker with its corner at the screen point; false, with nothing shown or heard, while the
    // last one still fades.
    bool show_mistake(eng::Vec2 screen_position);
    bool fading() const;
    eng::AudioPlayer* audio() const { return audio_; }

    void _ready() override;

  private:
    eng::AudioPlayer* audio_;
    std::shared_ptr<eng::Tween> fade_tween_;
};

}  // namespace game
