// The music changes the jumps make. Every operation of this base does nothing.
#pragma once

namespace game {

class FlowMusic {
  public:
    virtual ~FlowMusic() = default;
    // The player stops at once, without a fade.
    virtual void stop() {}
    // Fades out over `seconds`, then pauses; returns at once.
    virtual void stop_music(double seconds) {}
    virtual void play_theme_music() {}
    virtual void play_gameplay_music() {}
    virtual void play_gameplay_speed_music() {}
    virtual void play_success_music() {}
    virtual void play_puzzle_music() {}
};

}  // namespace game
