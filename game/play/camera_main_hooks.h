// Seams onto the game frame's services that the play camera calls: sounds and the large-text setting.
// An unset hook calls the live service (AudioManager, the save record of SaveData); tests set their own.
#pragma once

#include <functional>
#include <string_view>

namespace game {

struct CameraMainHooks {
    // Plays a sound effect by its key, at a pitch (1 is the sound as recorded).
    std::function<void(std::string_view key, float pitch)> play_sound;
    // Whether the large-text setting of the save is on.
    std::function<bool()> large_text;
};

}  // namespace game
