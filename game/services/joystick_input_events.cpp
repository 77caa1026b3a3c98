/*
 * Polls the stick and the trigger axis each frame and sends one action per push. Each input has
 * its own armed flag: a push past MOVE_MAGNITUDE fires and disarms it, and only a fall below
 * RESET_MAGNITUDE arms it again.
 */
#include "game/services/joystick_input_events.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"

namespace game {

JoystickInputEvents::JoystickInputEvents() : eng::Node("JoystickInputEvents") {
    // The confirm dialog's focus moves with the stick while the game is paused.
    set_process_mode(eng::ProcessMode::ALWAYS);
}

std::vector<std::string> JoystickInputEvents::translate(eng::Vec2 stick, float trigger_axis) {
    std::vector<std::string> actions;

    const float length = glm::length(stick);
    // A stick at 0.9 fires once; easing to 0.5 and pushing back to 0.9 sends nothing, as it never
    // fell below 0.25.
    if (length < RESET_MAGNITUDE) {
        stick_armed_ = true;
    } else if (length >= MOVE_MAGNITUDE && stick_armed_) {
        // The stronger axis wins, and an exact diagonal counts as vertical.
        if (std::abs(stick.x) > std::abs(stick.y)) {
            actions.push_back(stick.x > 0.0f ? "ui_right" : "ui_left");
        } else {
            actions.push_back(stick.y > 0.0f ? "ui_down" : "ui_up");
        }
        stick_armed_ = false;
    }

    // Both triggers pulled equally cancel out to 0 and count as released.
    const float size = std::abs(trigger_axis);
    if (size < RESET_MAGNITUDE) {
        triggers_armed_ = true;
    } else if (size >= MOVE_MAGNITUDE && triggers_armed_) {
        actions.push_back(trigger_axis > 0.0f ? "zoom_in_step" : "zoom_out_step");
        triggers_armed_ = false;
    }
    return actions;
}

void JoystickInputEvents::send_event(const std::string& action) {
    if (tree() != nullptr) eng::InputMap::send_action(*tree(), action);
}

void JoystickInputEvents::_process(double /*delta*/) {
    const eng::InputMap& input = eng::InputMap::global();
    const eng::Vec2 stick = input.get_vector("left_joystick_left", "left_joystick_right", "left_joystick_up",
                                             "left_joystick_down");
    const float triggers = input.get_axis("left_trigger_in", "right_trigger_in");
    for (const std::string& action : translate(stick, triggers)) send_event(action);
}

}  // namespace game
