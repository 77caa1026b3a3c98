/*
 * Checks how a stick position and a trigger value become action names, and how those actions reach
 * the tree as input events. The first tests feed translate directly, one call per frame, and
 * compare the returned list. The last one presses actions in the global input map and lets a node
 * in the tree record what arrives. A translator remembers whether stick and trigger are armed, so
 * the order of calls matters within a sequence.
 */
#include "game/services/joystick_input_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

namespace {

using Actions = std::vector<std::string>;

// Length decides whether a push counts, and the larger part decides its direction: (-0.7, 0.5) has
// length 0.860 and gives ui_left. Positive y is down. The threshold lies just above 0.849, since a
// length of 0.85 already fires.
TEST(JoystickInputEventsTest, StickDirectionsAndThresholds) {
    const struct {
        eng::Vec2 stick;
        Actions expected;
    } cases[] = {
        {{0.65f, 0.65f}, {"ui_down"}},  // equal parts count as vertical
        {{-0.65f, -0.65f}, {"ui_up"}}, {{-0.7f, 0.5f}, {"ui_left"}}, {{1.0f, 0.0f}, {"ui_right"}},
        {{0.0f, -1.0f}, {"ui_up"}},    {{0.6f, 0.6f}, {}},  // length 0.849, under the move magnitude
        {{0.85f, 0.0f}, {"ui_right"}}, {{0.0f, 0.0f}, {}},
    };
    for (const auto& c : cases) {
        // Made anew for each row; a shared one would still be disarmed by the previous push.
        game::JoystickInputEvents translator;
        EXPECT_EQ(translator.translate(c.stick, 0.0f), c.expected) << c.stick.x << "," << c.stick.y;
    }
}

// One translator runs through all rows. The reset lies between 0.24, which re-arms, and 0.3, which
// does not. Swinging from 0.9 to -0.9 fires nothing, because no frame in between was near the
// centre.
TEST(JoystickInputEventsTest, HeldPushFiresOnceUntilTheStickReturnsBelowTheReset) {
    game::JoystickInputEvents translator;
    const struct {
        float x;
        Actions expected;
    } frames[] = {
        {1.0f, {"ui_right"}}, {1.0f, {}},           {0.3f, {}},  {1.0f, {}},  // 0.3 does not re-arm
        {0.2f, {}},           {0.9f, {"ui_right"}}, {-0.9f, {}},  // held past the centre: still disarmed
        {0.24f, {}},          {-0.9f, {"ui_left"}},
    };
    int frame = 0;
    for (const auto& f : frames)
        EXPECT_EQ(translator.translate({f.x, 0.0f}, 0.0f), f.expected) << "frame " << frame++;
}

TEST(JoystickInputEventsTest, TriggersZoomAndArmSeparatelyFromTheStick) {
    game::JoystickInputEvents translator;
    const struct {
        eng::Vec2 stick;
        float trigger;
        Actions expected;
    } frames[] = {
        {{0, 0}, 0.0f, {}},  // both triggers fully in: the axis is 0
        {{0, 0}, 1.0f, {"zoom_in_step"}},
        {{0, 0}, 1.0f, {}},
        {{0, 0}, 0.5f, {}},
        {{0, 0}, -1.0f, {}},  // never fell under the reset
        {{0, 0}, 0.1f, {}},
        {{0, 1}, -0.9f, {"ui_down", "zoom_out_step"}},  // one stick and one trigger action in a frame
        {{0, 1}, -0.9f, {}},
    };
    int frame = 0;
    for (const auto& f : frames)
        EXPECT_EQ(translator.translate(f.stick, f.trigger), f.expected) << "frame " << frame++;
}

}  // namespace

namespace {

// Writes the action name with "+" for a press and "-" for a release; events of other types are
// passed over.
struct ActionRecorder : eng::Node {
    using eng::Node::Node;
    std::vector<std::string> seen;
    void _input(eng::InputEvent& event) override {
        if (auto* a = event.as<eng::InputEventAction>()) seen.push_back(a->action + (a->pressed ? "+" : "-"));
    }
};

TEST(JoystickInputEventsTest, InjectsPressAndReleaseIntoTheTreeAlsoWhilePaused) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::InputMap& input = eng::InputMap::global();
    input.load_default_actions();
    tree.root()->add<game::JoystickInputEvents>();
    auto* recorder = tree.root()->add<ActionRecorder>("Recorder");
    // The tree is paused below, and without this mode the recorder would stop receiving input
    // along with it.
    recorder->set_process_mode(eng::ProcessMode::ALWAYS);
    tree.set_paused(true);

    input.action_press("left_joystick_right", 1.0f);
    input.action_press("left_trigger_in", 1.0f);
    tree.step();
    // The second step holds both inputs without adding events: each action shows up below as a
    // single press and release.
    tree.step();
    // The input map is shared by the whole process, so the held actions are let go before the test
    // ends.
    input.action_release("left_joystick_right");
    input.action_release("left_trigger_in");
    tree.step();

    EXPECT_EQ(recorder->seen,
              (std::vector<std::string>{"ui_right+", "ui_right-", "zoom_out_step+", "zoom_out_step-"}));
}

}  // namespace
