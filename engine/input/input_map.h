// Named actions bound to keys, mouse buttons and gamepad inputs, with dead zones, and the pressed state
// of each action as the events arrive.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_event.h"

namespace eng {

class SceneTree;

class InputMap {
  public:
    static constexpr float DEFAULT_DEADZONE = 0.5f;

    // The map the game's nodes read; the platform attaches it to the live tree.
    static InputMap& global();

    // --- Actions -------------------------------------------------------------------------------
    void add_action(std::string_view action, float deadzone = DEFAULT_DEADZONE);
    bool has_action(std::string_view action) const;
    void erase_action(std::string_view action);
    void action_add_binding(std::string_view action, InputBinding binding);
    void action_erase_bindings(std::string_view action);
    const std::vector<InputBinding>& action_bindings(std::string_view action) const;
    void action_set_deadzone(std::string_view action, float deadzone);
    float action_get_deadzone(std::string_view action) const;
    std::vector<std::string> actions() const;
    // Every action the game names, with its keyboard, mouse and gamepad bindings and dead zones.
    void load_default_actions();

    // --- Events --------------------------------------------------------------------------------
    // The event comes from an input bound to the action (or is that action's own event).
    bool event_is_action(const InputEvent& event, std::string_view action) const;
    // A press beyond the dead zone; key repeats count only with `allow_echo`.
    bool event_is_action_pressed(const InputEvent& event, std::string_view action,
                                 bool allow_echo = false) const;
    bool event_is_action_released(const InputEvent& event, std::string_view action) const;
    // The deflection the event gives the action, 0 at or below its dead zone.
    float event_get_action_strength(const InputEvent& event, std::string_view action) const;

    // --- State ---------------------------------------------------------------------------------
    // Updates the pressed state from one event; the tree calls it before dispatching the event.
    void observe(const InputEvent& event);
    bool is_action_pressed(std::string_view action) const;
    // Became pressed in this frame (key repeats never make it so).
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    // The deflection when it is above the action's dead zone, else 0; never rescaled.
    float get_action_strength(std::string_view action) const;
    // The deflection whatever the dead zone.
    float get_action_raw_strength(std::string_view action) const;
    // Strength of `positive` minus strength of `negative`.
    float get_axis(std::string_view negative, std::string_view positive) const;
    // x from the raw strengths of the first pair, y of the second; zero inside a circular dead zone (the
    // average of the four actions' dead zones unless given), and capped at length 1 outside.
    Vec2 get_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                    std::string_view positive_y, float deadzone = -1.0f) const;

    // Presses an action as if an input bound to it were held, without any event.
    void action_press(std::string_view action, float strength = 1.0f);
    void action_release(std::string_view action);
    // Puts a pressed event of the action into the tree's input stream and right after it a released one,
    // so that every input handler sees them as it sees real input.
    static void send_action(SceneTree& tree, std::string_view action);

    // --- Frames --------------------------------------------------------------------------------
    // Observes the tree's events and counts its frames for the just-pressed tests.
    void attach(SceneTree& tree);
    void detach();
    // Without a tree, tests move the frame on by hand.
    void advance_frame() { ++own_frame_; }
    // Clears every held input (the window lost the focus, say).
    void release_all();

    // Every event, after the state has taken it (the controller-icon service follows it).
    Signal<const InputEvent&> event_observed;

  private:
    struct Action {
        float deadzone = DEFAULT_DEADZONE;
        std::vector<InputBinding> bindings;
        std::vector<float> values;  // raw deflection of each binding
        float pressed_by_code = 0.0f;
        bool pressed = false;
        std::uint64_t pressed_frame = ~0ull;
        std::uint64_t released_frame = ~0ull;
    };
    const Action* find(std::string_view action) const;
    Action* find(std::string_view action);
    // The raw deflection that `binding` gets from `event`, or a negative value when the event is not for it.
    static float binding_value(const InputBinding& binding, const InputEvent& event);
    void refresh(Action& action);
    std::uint64_t frame() const;

    std::map<std::string, Action, std::less<>> actions_;
    mutable std::set<std::string, std::less<>> reported_unknown_;
    bool attached_ = false;
    std::uint64_t own_frame_ = 0;
};

}  // namespace eng
