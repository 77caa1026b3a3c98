/*
 * Checks how raw device events turn into named actions with a strength and a pressed state. Most
 * tests load the default actions, feed events to the map with observe and then query it;
 * advance_frame marks where one frame ends and the next begins, on which the "just pressed" and
 * "just released" answers depend. The event queries judge a single event without the map having
 * observed it. The last test attaches the map to a scene tree and sends an action through it to a
 * node.
 */
#include "engine/input/input_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace {

// Builds a stick or trigger event; the axis keeps the value until another event for the same axis
// is observed.
eng::InputEventJoypadMotion axis(int which, float value) {
    eng::InputEventJoypadMotion e;
    e.axis = which;
    e.axis_value = value;
    return e;
}

// The echo flag marks a repeat sent while a key is held down, which must not count as a new press.
eng::InputEventKey key(int code, bool pressed, bool echo = false) {
    eng::InputEventKey e;
    e.keycode = code;
    e.pressed = pressed;
    e.echo = echo;
    return e;
}

eng::InputEventJoypadButton button(int which, bool pressed) {
    eng::InputEventJoypadButton e;
    e.button = which;
    e.pressed = pressed;
    return e;
}

TEST(InputMapTest, StrengthIsTheRawDeflectionAboveTheDeadZone) {
    struct Case {
        float deadzone;
        float value;
        float strength;
        bool pressed;
    };
    // A value equal to the dead zone is still inside it. Above it the strength is the deflection
    // itself, not rescaled: 0.6 with a dead zone of 0.2 stays 0.6 and does not become 0.5.
    const Case cases[] = {
        {0.2f, 0.0f, 0.0f, false},  {0.2f, 0.1f, 0.0f, false},  {0.2f, 0.2f, 0.0f, false},
        {0.2f, 0.21f, 0.21f, true}, {0.2f, 0.6f, 0.6f, true},   {0.2f, 1.0f, 1.0f, true},
        {0.2f, -0.6f, 0.0f, false},  // the other side of the axis
        {0.5f, 0.5f, 0.0f, false},  {0.5f, 0.75f, 0.75f, true}, {0.0f, 0.01f, 0.01f, true},
    };
    for (const Case& c : cases) {
        // A new map for each case, so no deflection carries over from the one before.
        eng::InputMap map;
        map.add_action("push", c.deadzone);
        // Bound to the positive direction only, which is why -0.6 gives no strength.
        map.action_add_binding("push", eng::InputBinding::joypad_axis(SDL_CONTROLLER_AXIS_LEFTX, 1));
        auto e = axis(SDL_CONTROLLER_AXIS_LEFTX, c.value);
        map.observe(e);
        // The queries by state and the queries by event must agree on strength and on pressed for
        // the same deflection.
        EXPECT_FLOAT_EQ(map.get_action_strength("push"), c.strength) << c.deadzone << " " << c.value;
        EXPECT_FLOAT_EQ(map.event_get_action_strength(e, "push"), c.strength) << c.deadzone << " " << c.value;
        EXPECT_EQ(map.is_action_pressed("push"), c.pressed) << c.deadzone << " " << c.value;
        EXPECT_EQ(map.event_is_action_pressed(e, "push"), c.pressed) << c.deadzone << " " << c.value;
        // The raw strength ignores the dead zone but not the direction: 0.1 stays 0.1, while -0.6
        // becomes 0.
        EXPECT_FLOAT_EQ(map.get_action_raw_strength("push"), std::max(c.value, 0.0f));
    }
}

class StickTest : public testing::Test {
  protected:
    void SetUp() override {
        map.load_default_actions();
        for (const char* a :
             {"left_joystick_left", "left_joystick_right", "left_joystick_up", "left_joystick_down"}) {
            // The expected values in the tests below are worked out for this dead zone, whatever
            // the defaults are.
            map.action_set_deadzone(a, 0.2f);
        }
    }
    // A stick position arrives as two separate events, one for each axis, and the map has to
    // combine what it remembers of both.
    void stick(float x, float y) {
        map.observe(axis(SDL_CONTROLLER_AXIS_LEFTX, x));
        map.observe(axis(SDL_CONTROLLER_AXIS_LEFTY, y));
    }
    // The negative default stands for "not given" and makes the map work out the dead zone from
    // the four actions.
    eng::Vec2 vector(float deadzone = -1.0f) {
        return map.get_vector("left_joystick_left", "left_joystick_right", "left_joystick_up",
                              "left_joystick_down", deadzone);
    }
    eng::InputMap map;
};

TEST_F(StickTest, VectorHasACircularDeadZoneAndALengthCap) {
    struct Case {
        eng::Vec2 stick;
        eng::Vec2 expected;
    };
    // The length of the vector decides. (0.1, 0.1) is 0.141 long, inside 0.2, and gives zero;
    // (0.15, -0.15) is 0.212 long and passes unchanged. (0.65, 0.65) is 0.919 long and is kept,
    // while (1, 1) is 1.414 long and is scaled down to length 1, which gives 0.7071 on each axis.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.1f, 0.1f}, {0.0f, 0.0f}},
        {{0.2f, 0.0f}, {0.0f, 0.0f}},  // on the circle is inside
        {{0.3f, 0.0f}, {0.3f, 0.0f}},
        // Each axis alone lies within its action's dead zone, the vector does not: the zone is round.
        {{0.15f, -0.15f}, {0.15f, -0.15f}},
        {{0.65f, 0.65f}, {0.65f, 0.65f}},
        {{1.0f, 1.0f}, {0.70710677f, 0.70710677f}},
        {{-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {{-0.7f, 0.5f}, {-0.7f, 0.5f}},
    };
    for (const Case& c : cases) {
        stick(c.stick.x, c.stick.y);
        eng::Vec2 v = vector();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.stick.x << "," << c.stick.y;
        // Leaves a little room for rounding when a vector is scaled to length 1.
        EXPECT_LE(glm::length(v), 1.0f + 1e-6f);
    }
}

TEST_F(StickTest, TheCircleIsTheAverageOfTheFourDeadZonesUnlessGiven) {
    map.action_set_deadzone("left_joystick_left", 0.6f);  // (0.6 + 0.2 * 3) / 4 = 0.3
    // Lies above the right action's own 0.2 but below the average of 0.3, so the average is what
    // counts here.
    stick(0.25f, 0.0f);
    EXPECT_EQ(vector(), eng::Vec2(0.0f));
    stick(0.35f, 0.0f);
    EXPECT_NEAR(vector().x, 0.35f, 1e-6f);
    // An explicit radius replaces the average: 0.35 passes 0.3 but not 0.5.
    EXPECT_EQ(vector(0.5f), eng::Vec2(0.0f));
}

TEST_F(StickTest, AxisIsPositiveStrengthMinusNegative) {
    struct Case {
        float left, right, axis;
    };
    // The left trigger counts as negative, so two full triggers cancel out. In the last case the
    // left one contributes 0, and the result is 0.5 rather than 0.4.
    const Case cases[] = {{0.0f, 0.0f, 0.0f},
                          {1.0f, 1.0f, 0.0f},
                          {0.0f, 0.9f, 0.9f},
                          {0.9f, 0.0f, -0.9f},
                          {0.1f, 0.5f, 0.5f}};  // 0.1 lies within the dead zone
    for (const Case& c : cases) {
        map.observe(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, c.left));
        map.observe(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, c.right));
        EXPECT_FLOAT_EQ(map.get_axis("left_trigger_in", "right_trigger_in"), c.axis)
            << c.left << " " << c.right;
    }
}

TEST(InputMapTest, JustPressedComesOnceAndNeverFromARepeat) {
    eng::InputMap map;
    map.load_default_actions();
    struct Step {
        const char* what;
        std::vector<eng::InputEventKey> events;  // in this frame
        bool pressed, just_pressed, just_released;
    };
    // The steps run on one map, so each builds on the keys still held from the one before. Two
    // keys share the action: it stays pressed until the last of them is up, and the second key
    // does not make it "just pressed" again. When press and release fall into one frame, only the
    // release is reported, since "just pressed" also needs the action to be held still.
    const Step steps[] = {
        {"nothing yet", {}, false, false, false},
        {"press", {key(SDLK_RETURN, true)}, true, true, false},
        {"held", {}, true, false, false},
        {"repeat", {key(SDLK_RETURN, true, true)}, true, false, false},
        {"second key of the action", {key(SDLK_SPACE, true)}, true, false, false},
        {"first key up, second held", {key(SDLK_RETURN, false)}, true, false, false},
        {"second key up", {key(SDLK_SPACE, false)}, false, false, true},
        {"after", {}, false, false, false},
        {"press and release in one frame",
         {key(SDLK_RETURN, true), key(SDLK_RETURN, false)},
         false,
         false,
         true},
        {"a repeat alone does not press", {key(SDLK_RETURN, true, true)}, false, false, false},
    };
    for (const Step& step : steps) {
        // Comes before the step's events: it ends the "just" answers of the previous frame, and
        // calling it after them would wipe out what is being tested.
        map.advance_frame();
        for (const auto& e : step.events) {
            map.observe(e);
        }
        EXPECT_EQ(map.is_action_pressed("ui_accept"), step.pressed) << step.what;
        EXPECT_EQ(map.is_action_just_pressed("ui_accept"), step.just_pressed) << step.what;
        EXPECT_EQ(map.is_action_just_released("ui_accept"), step.just_released) << step.what;
    }
}

TEST(InputMapTest, EventTestsTellPressesRepeatsAndReleases) {
    eng::InputMap map;
    map.load_default_actions();
    struct Case {
        eng::InputEventKey event;
        bool pressed, pressed_with_echo, released;
    };
    // By default a repeat does not count as a press; the third argument lets it through. The last
    // key is not bound to the action, so all three tests say no.
    const Case cases[] = {
        {key(SDLK_RETURN, true), true, true, false},
        {key(SDLK_RETURN, true, true), false, true, false},
        {key(SDLK_RETURN, false), false, false, true},
        {key(SDLK_x, true), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.event_is_action_pressed(c.event, "ui_accept"), c.pressed);
        EXPECT_EQ(map.event_is_action_pressed(c.event, "ui_accept", true), c.pressed_with_echo);
        EXPECT_EQ(map.event_is_action_released(c.event, "ui_accept"), c.released);
    }
    // An action event carries the name of its action and is matched by that name, without going
    // through a binding.
    eng::InputEventAction injected;
    injected.action = "hint";
    injected.pressed = true;
    EXPECT_TRUE(map.event_is_action_pressed(injected, "hint"));
    EXPECT_FALSE(map.event_is_action(injected, "ui_accept"));
}

TEST(InputMapTest, ControllerAndKeyboardShareAnAction) {
    eng::InputMap map;
    map.load_default_actions();
    map.observe(button(SDL_CONTROLLER_BUTTON_A, true));
    map.observe(key(SDLK_RETURN, true));
    // The button and the key are tracked separately, so releasing one leaves the action pressed by
    // the other.
    map.observe(button(SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(map.is_action_pressed("ui_accept"));
    map.observe(key(SDLK_RETURN, false));
    EXPECT_FALSE(map.is_action_pressed("ui_accept"));
}

TEST(InputMapTest, PressedByCodeUntilReleased) {
    eng::InputMap map;
    map.load_default_actions();
    // A press from code carries its own strength and holds without any device until it is released
    // by code.
    map.action_press("zoom_in_axis", 0.7f);
    EXPECT_FLOAT_EQ(map.get_action_strength("zoom_in_axis"), 0.7f);
    EXPECT_TRUE(map.is_action_just_pressed("zoom_in_axis"));
    map.action_release("zoom_in_axis");
    EXPECT_FALSE(map.is_action_pressed("zoom_in_axis"));
    // The release also clears the strength, or the axis would still show a deflection of 0.7.
    EXPECT_FLOAT_EQ(map.get_axis("zoom_in_axis", "zoom_out_axis"), 0.0f);
}

TEST(InputMapTest, UnknownActionIsReportedOnce) {
    eng::InputMap map;
    eng::LogCapture capture;
    // An unknown name answers "not pressed" and strength 0, so a misspelt action does not stop the
    // caller.
    EXPECT_FALSE(map.is_action_pressed("jump"));
    EXPECT_FLOAT_EQ(map.get_action_strength("jump"), 0.0f);
    // Two queries, one line: the name is reported the first time and not again.
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"InputMap: unknown action 'jump'"});
}

TEST(InputMapTest, DefaultsHoldEveryActionTheGameNames) {
    eng::InputMap map;
    map.load_default_actions();
    for (const char* a : {"ui_accept",
                          "ui_cancel",
                          "ui_up",
                          "ui_down",
                          "ui_left",
                          "ui_right",
                          "left_joystick_left",
                          "left_joystick_right",
                          "left_joystick_up",
                          "left_joystick_down",
                          "left_trigger_in",
                          "right_trigger_in",
                          "game_left",
                          "game_right",
                          "game_up",
                          "game_down",
                          "zoom_in_axis",
                          "zoom_out_axis",
                          "zoom_in_step",
                          "zoom_out_step",
                          "hint",
                          "rotate_clockwise",
                          "rotate_anticlockwise",
                          "toggle_debug",
                          "toggle_fullscreen"}) {
        // Stops at the first missing action, before its bindings are asked for.
        ASSERT_TRUE(map.has_action(a)) << a;
        EXPECT_FALSE(map.action_bindings(a).empty()) << a;
    }
    // Together with the loop this makes the list exact: all 25 names exist and there are no
    // others. A new default action needs an entry above and a higher number here.
    EXPECT_EQ(map.actions().size(), 25u);
}

// Records the actions it hears, and whether each press was fresh while it was handled.
class ActionRecorder : public eng::Node {
  public:
    explicit ActionRecorder(eng::InputMap& m) : map(m) {}
    void _unhandled_input(eng::InputEvent& event) override {
        // Gives null for any other kind of event, which the recorder then ignores.
        if (auto* a = event.as<eng::InputEventAction>()) {
            // Produces texts such as "ui_down down fresh" or "ui_down up". The map is asked while
            // the event is being handled, because its answer may differ once the release has
            // followed.
            seen.push_back(a->action + (a->pressed ? " down" : " up") +
                           (a->pressed && map.is_action_just_pressed(a->action) ? " fresh" : ""));
        }
    }
    eng::InputMap& map;
    std::vector<std::string> seen;
};

TEST(InputMapTest, SentActionsReachHandlersAsAPressAndARelease) {
    eng::TreeOptions options;
    // Frames advance only when step is called, so the test decides when queued events are handled.
    options.manual_clock = true;
    eng::SceneTree tree(options);
    eng::InputMap map;
    map.load_default_actions();
    // Lets the map take in events that pass through the tree; the recorder's "fresh" depends on
    // it.
    map.attach(tree);
    auto* recorder = tree.root()->add<ActionRecorder>(map);
    eng::InputMap::send_action(tree, "ui_down");
    EXPECT_TRUE(recorder->seen.empty());  // queued for the next frame
    tree.step();
    // Both halves arrive in one step, yet the press is seen as fresh: the recorder handles it
    // before the map takes in the release, which would end "just pressed".
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"ui_down down fresh", "ui_down up"}));
    EXPECT_FALSE(map.is_action_pressed("ui_down"));
    // The map is declared after the tree and so is destroyed first; detaching ends the tie while
    // both still exist.
    map.detach();
}

}  // namespace
