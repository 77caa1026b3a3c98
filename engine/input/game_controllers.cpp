#include "engine/input/game_controllers.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

GameControllers::GameControllers() {
    // The controller subsystem brings the joystick one with it; without them SDL sends no pad events at all.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logf("Game controllers are off: {}", SDL_GetError());
        return;
    }
    started_ = true;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        if (SDL_IsGameController(i)) open(i);
    }
}

GameControllers::~GameControllers() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::open(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        logf("Game controller {} could not be opened: {}", device_index, SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);  // the pads present at start are also announced as added
        return;
    }
    pads_[id] = pad;
}

bool GameControllers::handle_event(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (started_) open(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = pads_.find(event.cdevice.which);
        if (it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
        return true;
    }
    return false;
}

}  // namespace eng
