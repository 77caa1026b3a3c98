// The sounds and the music change of the puzzle, played through the game's audio services; tests put a
// recording one in its place.
#pragma once

#include <string>

namespace game {

class PuzzleSounds {
  public:
    virtual ~PuzzleSounds() = default;
    // The sound stored under `key`; nothing outside a running game.
    virtual void play(const std::string& key);
    virtual void play_success_puzzle_music();
};

}  // namespace game
