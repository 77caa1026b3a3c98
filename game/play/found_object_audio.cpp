/*
 * Picks the sound for a find and plays it through a single child player, provided the services are
 * set and sound effects are on.
 */
#include "game/play/found_object_audio.h"

#include "engine/audio/audio_player.h"
#include "engine/data/random_source.h"
#include "game/play/play_services.h"

namespace game {

FoundObjectAudio::FoundObjectAudio() : eng::Node("FoundObjectAudio") {
    player_ = add<eng::AudioPlayer>("AudioPlayer");
}

void FoundObjectAudio::play_sound(bool final) {
    if (services == nullptr || !services->sfx()) return;
    std::shared_ptr<eng::AudioStream> sound;
    if (!final && !found.empty()) {
        eng::RandomSource& source = random != nullptr ? *random : eng::RandomSource::global();
        sound = found[source.randi() % found.size()];
    } else if (final) {
        sound = found_final;
    }
    // An empty list or an unset final sound ends here, before the player is touched, so a sound
    // already playing goes on.
    if (!sound) return;
    player_->set_stream(std::move(sound));
    player_->play();
}

}  // namespace game
