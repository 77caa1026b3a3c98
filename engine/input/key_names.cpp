#include "engine/input/key_names.h"

#include <SDL.h>

namespace eng {

std::string key_name(int keycode) {
    // SDL calls it "AC Back"; the game knows it as the back key of phones and remotes.
    if (keycode == SDLK_AC_BACK) {
        return "Back";
    }
    return SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
}

}  // namespace eng
