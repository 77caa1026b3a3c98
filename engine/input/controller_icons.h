// Tells which kind of device the player used last (keyboard and mouse, or a controller), so that screens can
// show the matching button pictures.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace eng {

class InputMap;

enum class InputType { KEYBOARD_MOUSE, CONTROLLER };

class ControllerIcons {
  public:
    // Sticks rest a little off centre; smaller deflections do not count as using the controller.
    static constexpr float AXIS_THRESHOLD = 0.3f;

    static ControllerIcons& global();

    InputType last_input_type() const { return last_; }
    // Takes one event into account; injected action events say nothing about the device.
    void observe(const InputEvent& event);
    // Follows every event the map observes.
    void follow(InputMap& map);

    Signal<InputType> input_type_changed;

  private:
    InputType last_ = InputType::KEYBOARD_MOUSE;
    Connection connection_;
};

}  // namespace eng
