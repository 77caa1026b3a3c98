// Input events as the tree dispatches them: keys, mouse, touches with a finger index, gamepad, actions.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace eng {

struct InputEvent {
    enum class Type {
        KEY,
        MOUSE_BUTTON,
        MOUSE_MOTION,
        SCREEN_TOUCH,
        SCREEN_DRAG,
        JOYPAD_BUTTON,
        JOYPAD_MOTION,
        ACTION
    };

    explicit InputEvent(Type t) : type(t) {}
    virtual ~InputEvent() = default;

    template <class T>
    T* as() {
        return type == T::TYPE ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return type == T::TYPE ? static_cast<const T*>(this) : nullptr;
    }

    Type type;
    int device = 0;
    bool handled = false;
};

struct InputEventKey : InputEvent {
    static constexpr Type TYPE = Type::KEY;
    InputEventKey() : InputEvent(TYPE) {}
    int keycode = 0;  // SDL keycode
    int scancode = 0;
    uint16_t modifiers = 0;
    bool pressed = false;
    bool echo = false;
};

struct InputEventMouseButton : InputEvent {
    static constexpr Type TYPE = Type::MOUSE_BUTTON;
    InputEventMouseButton() : InputEvent(TYPE) {}
    Vec2 position{0.0f};  // visible-area units
    int button = 1;       // 1 left, 2 middle, 3 right, 4/5 wheel up/down
    bool pressed = false;
    bool double_click = false;
    float factor = 1.0f;  // wheel amount
};

struct InputEventMouseMotion : InputEvent {
    static constexpr Type TYPE = Type::MOUSE_MOTION;
    InputEventMouseMotion() : InputEvent(TYPE) {}
    Vec2 position{0.0f};
    Vec2 relative{0.0f};
    int button_mask = 0;
};

struct InputEventScreenTouch : InputEvent {
    static constexpr Type TYPE = Type::SCREEN_TOUCH;
    InputEventScreenTouch() : InputEvent(TYPE) {}
    int index = 0;  // finger 0..n; the mouse is finger 0
    Vec2 position{0.0f};
    bool pressed = false;
    bool canceled = false;
};

struct InputEventScreenDrag : InputEvent {
    static constexpr Type TYPE = Type::SCREEN_DRAG;
    InputEventScreenDrag() : InputEvent(TYPE) {}
    int index = 0;
    Vec2 position{0.0f};
    Vec2 relative{0.0f};
    Vec2 velocity{0.0f};
};

struct InputEventJoypadButton : InputEvent {
    static constexpr Type TYPE = Type::JOYPAD_BUTTON;
    InputEventJoypadButton() : InputEvent(TYPE) {}
    int button = 0;  // SDL game controller button
    bool pressed = false;
    float pressure = 0.0f;
};

struct InputEventJoypadMotion : InputEvent {
    static constexpr Type TYPE = Type::JOYPAD_MOTION;
    InputEventJoypadMotion() : InputEvent(TYPE) {}
    int axis = 0;             // SDL game controller axis
    float axis_value = 0.0f;  // -1..1
};

// A named action pressed or released, as injected by code or derived by the input map.
struct InputEventAction : InputEvent {
    static constexpr Type TYPE = Type::ACTION;
    InputEventAction() : InputEvent(TYPE) {}
    std::string action;
    bool pressed = false;
    float strength = 1.0f;
};

}  // namespace eng
