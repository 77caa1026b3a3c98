/*
 * Forwards each request to the matching global service, and does nothing when that service's get()
 * returns null.
 */
#include "game/puzzle/puzzle_sounds.h"

#include "game/services/audio_manager.h"
#include "game/services/music_manager.h"

namespace game {

void PuzzleSounds::play(const std::string& key) {
    if (AudioManager* audio = AudioManager::get()) audio->play(key);
}

void PuzzleSounds::play_success_puzzle_music() {
    if (MusicManager* music = MusicManager::get()) music->play_success_puzzle_music();
}

}  // namespace game
