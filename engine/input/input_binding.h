// One physical input that can drive an action: a key, a mouse button, a gamepad button or one side of an
// axis.
#pragma once

namespace eng {

struct InputBinding {
    enum class Kind { KEY, MOUSE_BUTTON, JOYPAD_BUTTON, JOYPAD_AXIS };

    Kind kind = Kind::KEY;
    int code = 0;       // SDL keycode, mouse button (1 left .. 5 wheel down), controller button or axis
    int direction = 1;  // axes only: +1 the positive side, -1 the negative side

    static InputBinding key(int keycode) { return {Kind::KEY, keycode, 1}; }
    static InputBinding mouse_button(int button) { return {Kind::MOUSE_BUTTON, button, 1}; }
    static InputBinding joypad_button(int button) { return {Kind::JOYPAD_BUTTON, button, 1}; }
    static InputBinding joypad_axis(int axis, int direction) {
        return {Kind::JOYPAD_AXIS, axis, direction < 0 ? -1 : 1};
    }
    bool operator==(const InputBinding&) const = default;
};

}  // namespace eng
