/*
 * Loads the sound table and its streams once in _ready, then plays them by key through a fixed
 * ring of players. The node registers itself while in the tree, which is how get finds it.
 */
#include "game/services/audio_manager.h"

#include "engine/core/log.h"
#include "engine/data/record_file.h"
#include "engine/platform/content_root.h"
#include "game/services/save_data.h"

namespace game {

namespace {
AudioManager* instance = nullptr;
}

AudioManager::AudioManager() : eng::Node("AudioManager") {
    // Sounds of the quit question's buttons must still play while the game is paused.
    set_process_mode(eng::ProcessMode::ALWAYS);
}

AudioManager::~AudioManager() {
    if (instance == this) instance = nullptr;
}

AudioManager* AudioManager::get() { return instance; }

void AudioManager::_enter_tree() { instance = this; }

void AudioManager::_exit_tree() {
    // Cleared only by the registered node, so an older one leaving late cannot unregister its
    // successor.
    if (instance == this) instance = nullptr;
}

void AudioManager::_ready() {
    sounds_ = eng::RecordFile::load_content_as<SoundsResource>(SOUNDS_PATH);
    if (sounds_) {
        for (const auto& [key, path] : sounds_->sounds) {
            // A sound that cannot be read is logged by the loader and stays silent.
            if (auto stream = eng::AudioStream::load(eng::content_file(path).string()))
                streams_[key] = stream;
        }
    }
    // Players are created even when the table failed to load.
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        auto* player = add<eng::AudioPlayer>("SoundPlayer" + std::to_string(i));
        player->set_process_mode(eng::ProcessMode::ALWAYS);
        players_.push_back(player);
    }
}

void AudioManager::play(const std::string& key, float pitch) {
    SaveData* save = SaveData::get();
    // Without a save, sound effects count as on.
    if (save != nullptr && save->data && !save->data->sfx) return;
    const bool listed = sounds_ && sounds_->sounds.find(key) != sounds_->sounds.end();
    if (!listed) {
        eng::logf("sounds_resource does not contain sound for key:{}", key);
        return;
    }
    auto stream = streams_.find(key);
    // A listed key whose file failed to load ends here without another log line.
    if (stream == streams_.end() || players_.empty()) return;
    eng::AudioPlayer* player = players_[current_player_];
    player->set_stream(stream->second);
    player->set_pitch(pitch);
    player->play();
    // After player 7 comes 0, so a ninth sound takes over the first player, even if that one is
    // still playing.
    current_player_ = (current_player_ + 1) % MAX_PLAYERS;
}

}  // namespace game
