// The game's one music player: a music set per carried expansion, starts with a fade-in, fade-outs that
// end in a pause, and a stop at once. It pauses with the game.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/tween.h"
#include "game/resources/music_set_resource.h"

namespace game {

class MusicManager : public eng::AudioPlayer {
  public:
    static constexpr float DEFAULT_GLOBAL_VOLUME = 0.3f;
    static constexpr double DEFAULT_FADE_SECONDS = 0.5;

    MusicManager();
    ~MusicManager() override;

    // The live service, or null outside a running game.
    static MusicManager* get();

    std::map<std::string, std::shared_ptr<MusicSetResource>> music_sets;
    // The linear volume every start fades up to.
    float global_volume = DEFAULT_GLOBAL_VOLUME;

    void play_gameplay_music();
    void play_gameplay_speed_music();
    void play_success_music();
    void play_success_puzzle_music();
    void play_theme_music();
    void play_puzzle_music();

    // Starts the track from its beginning and fades up to global_volume (nothing while music is off).
    void play_music(const std::string& track, double seconds = DEFAULT_FADE_SECONDS);
    // Fades out over `seconds`, then pauses; returns at once.
    void stop_music(double seconds = DEFAULT_FADE_SECONDS);
    bool fading() const { return fade_ && fade_->is_running(); }

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;

  private:
    enum class Pick { FIRST, RANDOM };
    void play_from(std::vector<std::string> MusicSetResource::*list, const char* list_name, Pick pick);
    void fade_to(float volume, double seconds, bool pause_at_end);
    std::shared_ptr<eng::AudioStream> stream_for(const std::string& track);

    eng::TweenRef fade_;
    std::map<std::string, std::shared_ptr<eng::AudioStream>> streams_;
};

}  // namespace game
