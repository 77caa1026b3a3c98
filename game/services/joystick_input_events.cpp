#include "game/services/joystick_input_events.h"

#include <cmath>

namespace game {

JoystickInputEvents::JoystickInputEvents() : eng::Node("JoystickInputEvents") {
    // The confirm dialog's focus moves with the stick while the game is paused.
    set_process_mode(eng::ProcessMode::ALWAYS);
}

std::vector<std::string> JoystickInputEvents::translate(eng::Vec2 stick, float trigger_axis) {
    std::vector<std::string> actions;

    const float length = glm::length(stick);
    if (length < RESET_MAGNITUDE) {
        stick_armed_ = true;
    } else if (length >= MOVE_MAGNITUDE && stick_armed_) {
        if (std::abs(stick.x) > std::abs(stick.y)) {
            actions.push_back(stick.x > 0.0f ? "ui_right" : "ui_left");
        } else {
            actions.push_back(stick.y > 0.0f ? "ui_down" : "ui_up");
        }
        stick_armed_ = false;
    }

    const float size = std::abs(trigger_axis);
    if (size < RESET_MAGNITUDE) {
        triggers_armed_ = true;
    } else if (size >= MOVE_MAGNITUDE && triggers_armed_) {
        actions.push_back(trigger_axis > 0.0f ? "zoom_in_step" : "zoom_out_step");
        triggers_armed_ = false;
    }
    return actions;
}

}  // namespace game
