// Plays the short sound effects by key from the sound table, on a small pool of players taken in turn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "game/resources/sounds_resource.h"

namespace game {

class AudioManager : public eng::Node {
  public:
    static constexpr int MAX_PLAYERS = 8;
    static constexpr const char* SOUNDS_PATH = "data/sounds_resource";

    AudioManager();
    ~AudioManager() override;

    // The live service, or null outside a running game.
    static AudioManager* get();

    // Plays the sound stored under `key` (nothing while sound effects are off); 0.9 plays it lower.
    void play(const std::string& key, float pitch = 1.0f);

    int current_player() const { return current_player_; }
    const std::vector<eng::AudioPlayer*>& players() const { return players_; }

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;

  private:
    std::shared_ptr<SoundsResource> sounds_;
    std::map<std::string, std::shared_ptr<eng::AudioStream>> streams_;
    std::vector<eng::AudioPlayer*> players_;
    int current_player_ = 0;
};

}  // namespace game
