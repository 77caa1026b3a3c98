// The sounds of a find: one of the found sounds at random, or the final sound for the last find.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace eng {
class AudioPlayer;
class AudioStream;
class RandomSource;
}  // namespace eng

namespace game {

class PlayServices;

class FoundObjectAudio : public eng::Node {
  public:
    FoundObjectAudio();

    std::vector<std::shared_ptr<eng::AudioStream>> found;
    std::shared_ptr<eng::AudioStream> found_final;
    // Reads the sound-effects setting; null plays nothing.
    PlayServices* services = nullptr;
    // Null takes the shared source.
    eng::RandomSource* random = nullptr;

    // Cuts off a sound still playing.
    void play_sound(bool final = false);
    eng::AudioPlayer* player() const { return player_; }

  private:
    eng::AudioPlayer* player_;
};

}  // namespace game
