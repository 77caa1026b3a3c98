/*
 * Sorts input events by device kind, remembers the latest kind and emits a signal only when it
 * changes.
 */
#include "engine/input/controller_icons.h"

#include <cmath>

#include "engine/input/input_map.h"

namespace eng {

ControllerIcons& ControllerIcons::global() {
    static ControllerIcons icons;
    return icons;
}

void ControllerIcons::observe(const InputEvent& event) {
    InputType type;
    switch (event.type) {
        case InputEvent::Type::KEY:
        case InputEvent::Type::MOUSE_BUTTON:
        case InputEvent::Type::MOUSE_MOTION:
        case InputEvent::Type::SCREEN_TOUCH:
        case InputEvent::Type::SCREEN_DRAG:
            type = InputType::KEYBOARD_MOUSE;
            break;
        case InputEvent::Type::JOYPAD_BUTTON:
            type = InputType::CONTROLLER;
            break;
        case InputEvent::Type::JOYPAD_MOTION:
            // The absolute value treats both directions alike: -0.2 is ignored, -0.5 counts, and
            // so does exactly the threshold.
            if (std::fabs(event.as<InputEventJoypadMotion>()->axis_value) < AXIS_THRESHOLD) {
                return;
            }
            type = InputType::CONTROLLER;
            break;
        default:
            return;
    }
    if (type != last_) {
        // Stored before the signal, so a listener asking last_input_type gets the new kind.
        last_ = type;
        input_type_changed.emit(type);
    }
}

void ControllerIcons::follow(InputMap& map) {
    // The lambda holds this, so the connection must not outlive the object.
    connection_ = map.event_observed.connect([this](const InputEvent& event) { observe(event); });
}

}  // namespace eng
