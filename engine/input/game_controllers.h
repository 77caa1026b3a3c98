// The game controllers of the system: SDL's controller subsystem, started with the rest of the input, and
// every pad opened while it is connected, those plugged in before the start included.
#pragma once

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class GameControllers {
  public:
    // Starts the controller subsystem and opens the pads connected now; a system without one is logged and
    // the game runs on without pads.
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    bool started() const { return started_; }
    // Opens an added pad and closes a removed one; true for those two events, which carry no input.
    bool handle_event(const SDL_Event& event);
    // Pads open now.
    int count() const { return static_cast<int>(pads_.size()); }

  private:
    void open(int device_index);

    bool started_ = false;
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
};

}  // namespace eng
