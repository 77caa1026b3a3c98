/*
 * Picks a track from the current expansion's music set and plays it as a looping stream with a
 * volume fade. The named play methods go through play_from, which chooses the track, then
 * play_music, which starts it, and fade_to, which drives the volume. One tween handle is shared by
 * starts and stops, so the latest request replaces the fade before it.
 */
#include "game/services/music_manager.h"

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/data/record_file.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"

namespace game {

namespace {
MusicManager* instance = nullptr;
}

MusicManager::MusicManager() : eng::AudioPlayer("MusicManager") {}

MusicManager::~MusicManager() {
    if (instance == this) instance = nullptr;
}

MusicManager* MusicManager::get() { return instance; }

void MusicManager::_enter_tree() {
    instance = this;
    eng::AudioPlayer::_enter_tree();
}

void MusicManager::_exit_tree() {
    eng::AudioPlayer::_exit_tree();
    if (instance == this) instance = nullptr;
}

void MusicManager::_ready() {
    for (const std::string& id : StaticScripts::supported_expansions()) {
        const std::string path = "data/" + id + "/music_set_" + id;
        // A set that fails to load gets no entry, and play_from later logs that expansion as
        // having none.
        if (auto set = eng::RecordFile::load_content_as<MusicSetResource>(path)) music_sets[id] = set;
    }
    // A trailer is cut to its own soundtrack: every fade-in ends in silence.
    if (eng::Os::has_user_arg("--trailer")) global_volume = 0.0f;
}

std::shared_ptr<eng::AudioStream> MusicManager::stream_for(const std::string& track) {
    auto found = streams_.find(track);
    // A failed load is stored as null as well, so a missing track is not read from disk again at
    // each start.
    if (found != streams_.end()) return found->second;
    auto stream = eng::AudioStream::load(eng::content_file(track).string(), eng::AudioStream::Mode::streamed);
    if (stream) stream->set_loop(true);
    streams_[track] = stream;
    return stream;
}

// The list is passed as a pointer to member, so one body serves each kind of music; list_name is
// there only for the log.
void MusicManager::play_from(std::vector<std::string> MusicSetResource::*list, const char* list_name,
                             Pick pick) {
    SaveData* save = SaveData::get();
    const std::string expansion = save && save->data ? save->data->current_expansion() : "";
    auto set = music_sets.find(expansion);
    if (set == music_sets.end() || !set->second) {
        eng::logf("MusicManager: no music set for expansion '{}'", expansion);
        return;
    }
    const std::vector<std::string>& tracks = (*set->second).*list;
    if (tracks.empty()) {
        eng::logf("MusicManager: the music set of '{}' has no tracks in {}", expansion, list_name);
        return;
    }
    // With three tracks a draw of 7 gives index 1. The empty list was turned away above, which
    // keeps the remainder from dividing by zero. FIRST draws no number.
    const size_t index = pick == Pick::FIRST ? 0 : eng::RandomSource::global().randi() % tracks.size();
    play_music(tracks[index]);
}

void MusicManager::play_gameplay_music() {
    play_from(&MusicSetResource::gameplay_music, "gameplay_music", Pick::RANDOM);
}
void MusicManager::play_gameplay_speed_music() {
    play_from(&MusicSetResource::gameplay_speed_music, "gameplay_speed_music", Pick::RANDOM);
}
void MusicManager::play_success_music() {
    play_from(&MusicSetResource::success_music, "success_music", Pick::FIRST);
}
void MusicManager::play_success_puzzle_music() {
    play_from(&MusicSetResource::success_puzzle_music, "success_puzzle_music", Pick::FIRST);
}
void MusicManager::play_theme_music() {
    play_from(&MusicSetResource::theme_music, "theme_music", Pick::FIRST);
}
void MusicManager::play_puzzle_music() {
    play_from(&MusicSetResource::puzzle_music, "puzzle_music", Pick::FIRST);
}

void MusicManager::play_music(const std::string& track, double seconds) {
    SaveData* save = SaveData::get();
    // Returns before touching the player, so a track that is already running keeps going. With no
    // save loaded, music counts as on.
    if (save != nullptr && save->data && !save->data->music) return;
    // Two live tweens would both write the volume, so the old one ends before a new one starts.
    if (fade_) fade_->kill();
    set_stream(stream_for(track));
    play();
    fade_to(global_volume, seconds, false);
}

void MusicManager::stop_music(double seconds) {
    // Also drops a pending pause from an earlier stop, since that callback belongs to the killed
    // tween.
    if (fade_) fade_->kill();
    fade_to(0.0f, seconds, true);
}

void MusicManager::fade_to(float volume, double seconds, bool pause_at_end) {
    fade_ = create_tween();
    // Start and end are not both given: the tween gets the current volume through the getter, so a
    // fade that cuts another short goes on from the level reached.
    fade_
        ->tween_property<float>([this] { return this->volume(); }, [this](const float& v) { set_volume(v); },
                                volume, seconds)
        .set_trans(eng::Trans::LINEAR);
    // Queued behind the volume step, so the pause comes only once the fade has run out.
    if (pause_at_end) fade_->tween_callback([this] { set_paused(true); });
}

}  // namespace game
