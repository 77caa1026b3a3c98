/*
 * Keeps a table of named actions, each with its input bindings, the last deflection of each
 * binding and a pressed state. Events come in through observe, which stores the deflections that
 * binding_value reads from them and has refresh work out the pressed state and stamp the frame of
 * each change. The is_ and get_ queries read that stored state, while the event_ methods judge a
 * single event and leave the state alone. Frame numbers come from the attached tree, or from a
 * hand-moved counter without one, and the just-pressed tests compare against them.
 */
#include "engine/input/input_map.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace eng {

InputMap& InputMap::global() {
    static InputMap map;
    return map;
}

const InputMap::Action* InputMap::find(std::string_view action) const {
    auto it = actions_.find(action);
    if (it == actions_.end()) {
        // Once per name: a handler asks every frame, and one line says all there is to say.
        if (reported_unknown_.insert(std::string(action)).second) {
            logf("InputMap: unknown action '{}'", action);
        }
        return nullptr;
    }
    return &it->second;
}

InputMap::Action* InputMap::find(std::string_view action) {
    return const_cast<Action*>(static_cast<const InputMap*>(this)->find(action));
}

void InputMap::add_action(std::string_view action, float deadzone) {
    Action& a = actions_[std::string(action)];
    a.deadzone = clampf(deadzone, 0.0f, 1.0f);
}

bool InputMap::has_action(std::string_view action) const { return actions_.find(action) != actions_.end(); }

void InputMap::erase_action(std::string_view action) {
    if (auto it = actions_.find(action); it != actions_.end()) {
        actions_.erase(it);
    }
}

void InputMap::action_add_binding(std::string_view action, InputBinding binding) {
    if (Action* a = find(action)) {
        // Equal bindings are stored once, so loading the defaults twice adds nothing. bindings and
        // values grow together because observe writes values[i] for bindings[i]; a binding without
        // its slot would send that write out of bounds.
        if (std::find(a->bindings.begin(), a->bindings.end(), binding) == a->bindings.end()) {
            a->bindings.push_back(binding);
            a->values.push_back(0.0f);
        }
    }
}

void InputMap::action_erase_bindings(std::string_view action) {
    if (Action* a = find(action)) {
        a->bindings.clear();
        a->values.clear();
        // With no deflections left, an action held by a key ends here and is stamped as released
        // in this frame; one held through pressed_by_code above the dead zone stays pressed.
        refresh(*a);
    }
}

const std::vector<InputBinding>& InputMap::action_bindings(std::string_view action) const {
    // Gives an unknown name an empty list that outlives the call. A known name yields the live
    // list, which erase_action destroys.
    static const std::vector<InputBinding> none;
    const Action* a = find(action);
    return a ? a->bindings : none;
}

void InputMap::action_set_deadzone(std::string_view action, float deadzone) {
    if (Action* a = find(action)) {
        a->deadzone = clampf(deadzone, 0.0f, 1.0f);
        // A new threshold can press or release an action without any input: at a deflection of
        // 0.4, lowering the dead zone from 0.5 to 0.3 makes it pressed now.
        refresh(*a);
    }
}

float InputMap::action_get_deadzone(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->deadzone : 0.0f;
}

std::vector<std::string> InputMap::actions() const {
    std::vector<std::string> out;
    for (const auto& [name, action] : actions_) {
        out.push_back(name);
    }
    return out;
}

float InputMap::binding_value(const InputBinding& binding, const InputEvent& event) {
    switch (binding.kind) {
        case InputBinding::Kind::KEY:
            if (const auto* k = event.as<InputEventKey>(); k && k->keycode == binding.code) {
                return k->pressed ? 1.0f : 0.0f;
            }
            break;
        case InputBinding::Kind::MOUSE_BUTTON:
            if (const auto* m = event.as<InputEventMouseButton>(); m && m->button == binding.code) {
                return m->pressed ? 1.0f : 0.0f;
            }
            break;
        case InputBinding::Kind::JOYPAD_BUTTON:
            if (const auto* j = event.as<InputEventJoypadButton>(); j && j->button == binding.code) {
                return j->pressed ? 1.0f : 0.0f;
            }
            break;
        case InputBinding::Kind::JOYPAD_AXIS:
            if (const auto* j = event.as<InputEventJoypadMotion>(); j && j->axis == binding.code) {
                // The direction picks one half of the axis: at -0.7 a binding with direction -1
                // gets 0.7 and one with 1 gets 0. That 0 is still a match, so a stick thrown from
                // one side to the other clears the side it left.
                return clampf(j->axis_value * static_cast<float>(binding.direction), 0.0f, 1.0f);
            }
            break;
    }
    // Negative means no match, since 0 already means a matching input at rest or released.
    return -1.0f;
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) const {
    if (const auto* a = event.as<InputEventAction>()) {
        return a->action == action;
    }
    const Action* a = find(action);
    if (!a) {
        return false;
    }
    return std::any_of(a->bindings.begin(), a->bindings.end(),
                       [&](const InputBinding& b) { return binding_value(b, event) >= 0.0f; });
}

float InputMap::event_get_action_strength(const InputEvent& event, std::string_view action) const {
    const Action* a = find(action);
    if (const auto* e = event.as<InputEventAction>()) {
        if (e->action != action || !e->pressed) {
            return 0.0f;
        }
        float dz = a ? a->deadzone : 0.0f;
        return e->strength > dz ? e->strength : 0.0f;
    }
    if (!a) {
        return 0.0f;
    }
    float best = 0.0f;
    for (const InputBinding& b : a->bindings) {
        best = std::max(best, binding_value(b, event));
    }
    return best > a->deadzone ? best : 0.0f;
}

bool InputMap::event_is_action_pressed(const InputEvent& event, std::string_view action,
                                       bool allow_echo) const {
    if (const auto* k = event.as<InputEventKey>(); k && k->echo && !allow_echo) {
        return false;
    }
    return event_is_action(event, action) && event_get_action_strength(event, action) > 0.0f;
}

bool InputMap::event_is_action_released(const InputEvent& event, std::string_view action) const {
    if (const auto* k = event.as<InputEventKey>(); k && k->echo) {
        return false;
    }
    // Judged from the event alone: an axis motion at or below the dead zone counts as a release
    // even if the action was not held before.
    return event_is_action(event, action) && event_get_action_strength(event, action) == 0.0f;
}

std::uint64_t InputMap::frame() const {
    if (attached_ && SceneTree::current()) {
        return SceneTree::current()->frame_count();
    }
    return own_frame_;
}

// Takes the largest deflection, so an action with two keys held stays pressed when one is let go.
// The stored state goes stale if values or pressed_by_code change without this call. Frames are
// stamped only when the state flips, so an action held for many frames counts as just pressed
// once.
void InputMap::refresh(Action& action) {
    float raw = action.pressed_by_code;
    for (float v : action.values) {
        raw = std::max(raw, v);
    }
    // Strictly above: with a dead zone of 0 an input at rest is not pressed, and with 1 no input
    // can press the action, since deflections stop at 1.
    bool pressed = raw > action.deadzone;
    if (pressed && !action.pressed) {
        action.pressed_frame = frame();
    } else if (!pressed && action.pressed) {
        action.released_frame = frame();
    }
    action.pressed = pressed;
}

void InputMap::observe(const InputEvent& event) {
    if (const auto* k = event.as<InputEventKey>(); k && k->echo) {
        event_observed.emit(event);
        return;  // a repeat changes nothing that is held
    }
    if (const auto* e = event.as<InputEventAction>()) {
        if (auto it = actions_.find(e->action); it != actions_.end()) {
            // Action events share the slot that action_press and action_release write, so the
            // latest of them wins, and bound inputs keep their own deflections.
            it->second.pressed_by_code = e->pressed ? clampf(e->strength, 0.0f, 1.0f) : 0.0f;
            refresh(it->second);
        }
    } else {
        for (auto& [name, action] : actions_) {
            bool touched = false;
            for (std::size_t i = 0; i < action.bindings.size(); ++i) {
                float v = binding_value(action.bindings[i], event);
                if (v >= 0.0f) {
                    action.values[i] = v;
                    touched = true;
                }
            }
            if (touched) {
                refresh(action);
            }
        }
    }
    event_observed.emit(event);
}

bool InputMap::is_action_pressed(std::string_view action) const {
    const Action* a = find(action);
    return a && a->pressed;
}

bool InputMap::is_action_just_pressed(std::string_view action) const {
    const Action* a = find(action);
    // The action must also still be held: one pressed and let go within the same frame reads as
    // just released instead.
    return a && a->pressed && a->pressed_frame == frame();
}

bool InputMap::is_action_just_released(std::string_view action) const {
    const Action* a = find(action);
    return a && !a->pressed && a->released_frame == frame();
}

float InputMap::get_action_raw_strength(std::string_view action) const {
    const Action* a = find(action);
    if (!a) {
        return 0.0f;
    }
    float raw = a->pressed_by_code;
    for (float v : a->values) {
        raw = std::max(raw, v);
    }
    return raw;
}

float InputMap::get_action_strength(std::string_view action) const {
    const Action* a = find(action);
    if (!a) {
        return 0.0f;
    }
    float raw = get_action_raw_strength(action);
    return raw > a->deadzone ? raw : 0.0f;
}

float InputMap::get_axis(std::string_view negative, std::string_view positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

Vec2 InputMap::get_vector(std::string_view negative_x, std::string_view positive_x,
                          std::string_view negative_y, std::string_view positive_y, float deadzone) const {
    if (deadzone < 0.0f) {
        deadzone = (action_get_deadzone(negative_x) + action_get_deadzone(positive_x) +
                    action_get_deadzone(negative_y) + action_get_deadzone(positive_y)) *
                   0.25f;
    }
    // Raw strengths let the dead zone act on the whole vector: with 0.2 all round, 0.15 on both
    // axes has a length of about 0.21 and passes, though neither axis would alone.
    Vec2 v(get_action_raw_strength(positive_x) - get_action_raw_strength(negative_x),
           get_action_raw_strength(positive_y) - get_action_raw_strength(negative_y));
    float length = glm::length(v);
    if (length <= deadzone) {
        return Vec2(0.0f);
    }
    // Only longer vectors are scaled: two held keys give (1, 1), length about 1.41, and become
    // about (0.71, 0.71), while a half-tilted stick keeps its length.
    return length > 1.0f ? v / length : v;
}

void InputMap::action_press(std::string_view action, float strength) {
    if (Action* a = find(action)) {
        // Nothing lets go of this by itself: it holds until action_release, release_all or an
        // action event of the same name changes it.
        a->pressed_by_code = clampf(strength, 0.0f, 1.0f);
        refresh(*a);
    }
}

void InputMap::action_release(std::string_view action) {
    if (Action* a = find(action)) {
        a->pressed_by_code = 0.0f;
        refresh(*a);
    }
}

void InputMap::send_action(SceneTree& tree, std::string_view action) {
    // Each pass builds its own event because ownership is handed to the tree. The map's state
    // changes only when the events come back through observe.
    for (bool pressed : {true, false}) {
        auto event = std::make_unique<InputEventAction>();
        event->action = std::string(action);
        event->pressed = pressed;
        event->strength = pressed ? 1.0f : 0.0f;
        tree.push_input(std::move(event));
    }
}

void InputMap::attach(SceneTree& tree) {
    attached_ = true;
    // The lambda keeps a bare pointer to this map, so the map must stay alive and in place until
    // the observer is replaced or cleared.
    tree.set_input_observer([this](const InputEvent& event) { observe(event); });
}

void InputMap::detach() {
    if (attached_ && SceneTree::current()) {
        SceneTree::current()->set_input_observer(nullptr);
    }
    attached_ = false;
}

void InputMap::release_all() {
    for (auto& [name, action] : actions_) {
        // Zeroes the slots without removing them, to keep them paired with bindings. The refresh
        // stamps held actions as released in this frame; event_observed is not emitted.
        std::fill(action.values.begin(), action.values.end(), 0.0f);
        action.pressed_by_code = 0.0f;
        refresh(action);
    }
}

void InputMap::load_default_actions() {
    using B = InputBinding;
    struct Default {
        const char* action;
        float deadzone;
        std::vector<InputBinding> bindings;
    };
    const int LX = SDL_CONTROLLER_AXIS_LEFTX, LY = SDL_CONTROLLER_AXIS_LEFTY;
    const int RY = SDL_CONTROLLER_AXIS_RIGHTY;
    // Keys and buttons read only 0 or 1, so 0.5 merely separates the two. Mouse buttons 4 and 5
    // are the codes the SDL translator gives to wheel steps.
    const Default defaults[] = {
        {"ui_accept",
         0.5f,
         {B::key(SDLK_RETURN), B::key(SDLK_KP_ENTER), B::key(SDLK_SPACE),
          B::joypad_button(SDL_CONTROLLER_BUTTON_A)}},
        {"ui_cancel", 0.5f, {B::key(SDLK_ESCAPE), B::joypad_button(SDL_CONTROLLER_BUTTON_B)}},
        {"ui_up", 0.5f, {B::key(SDLK_UP), B::joypad_button(SDL_CONTROLLER_BUTTON_DPAD_UP)}},
        {"ui_down", 0.5f, {B::key(SDLK_DOWN), B::joypad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}},
        {"ui_left", 0.5f, {B::key(SDLK_LEFT), B::joypad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}},
        {"ui_right", 0.5f, {B::key(SDLK_RIGHT), B::joypad_button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}},
        // The stick reaches the ui directions only through the stick translator's one-shot actions.
        {"left_joystick_left", 0.2f, {B::joypad_axis(LX, -1)}},
        {"left_joystick_right", 0.2f, {B::joypad_axis(LX, 1)}},
        {"left_joystick_up", 0.2f, {B::joypad_axis(LY, -1)}},
        {"left_joystick_down", 0.2f, {B::joypad_axis(LY, 1)}},
        {"left_trigger_in", 0.2f, {B::joypad_axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)}},
        {"right_trigger_in", 0.2f, {B::joypad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)}},
        {"game_left", 0.5f, {B::key(SDLK_a)}},
        {"game_right", 0.5f, {B::key(SDLK_d)}},
        {"game_up", 0.5f, {B::key(SDLK_w)}},
        {"game_down", 0.5f, {B::key(SDLK_s)}},
        {"zoom_in_axis", 0.2f, {B::joypad_axis(RY, -1)}},
        {"zoom_out_axis", 0.2f, {B::joypad_axis(RY, 1)}},
        {"zoom_in_step",
         0.5f,
         {B::key(SDLK_EQUALS), B::key(SDLK_PLUS), B::key(SDLK_KP_PLUS), B::mouse_button(4)}},
        {"zoom_out_step", 0.5f, {B::key(SDLK_MINUS), B::key(SDLK_KP_MINUS), B::mouse_button(5)}},
        {"hint", 0.5f, {B::key(SDLK_h), B::joypad_button(SDL_CONTROLLER_BUTTON_Y)}},
        {"rotate_clockwise",
         0.5f,
         {B::key(SDLK_e), B::mouse_button(3), B::joypad_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)}},
        {"rotate_anticlockwise",
         0.5f,
         {B::key(SDLK_q), B::joypad_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)}},
        {"toggle_debug", 0.5f, {B::key(SDLK_F3), B::joypad_button(SDL_CONTROLLER_BUTTON_BACK)}},
        {"toggle_fullscreen", 0.5f, {B::key(SDLK_F11)}},
    };
    for (const Default& d : defaults) {
        // The action has to exist first: a binding for a name that is not in the map is dropped.
        add_action(d.action, d.deadzone);
        for (const InputBinding& b : d.bindings) {
            action_add_binding(d.action, b);
        }
    }
}

}  // namespace eng
