// The services the play camera calls that live elsewhere in the game frame: sounds and the large-text
// setting. Unset hooks do nothing (no sound) or read false.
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
