// The debug toggle, controller mode and the label backdrop.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "engine/ui/style_box_empty.h"
#include "engine/ui/style_box_flat.h"
#include "game/services/debug_manager.h"
#include "game/services/focus_manager.h"
#include "game/services/label_accessibility.h"
#include "tests/game/services/frame_harness.h"

namespace {

// The default makes a key press; pass false for the matching release.
std::unique_ptr<eng::InputEvent> key(int keycode, bool pressed = true) {
    auto e = std::make_unique<eng::InputEventKey>();
    e->keycode = keycode;
    e->pressed = pressed;
    return e;
}

// The environment is declared before the frame, so folder, content and features are set when the
// services start, and they outlast the services at the end. The debug-build override is
// process-wide and not part of the environment, hence its own clean-up in TearDown.
struct InputServicesTest : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    void SetUp() override { eng::InputMap::global().load_default_actions(); }
    void TearDown() override { eng::Os::set_debug_build_override(std::nullopt); }
    // The step after the push gives the tree a frame to handle the event, so callers can check the
    // result at once.
    void send(std::unique_ptr<eng::InputEvent> event) {
        frame.tree->push_input(std::move(event));
        frame.tree->step();
    }
};

// The table covers a release build, where the manager does not stay, a debug build that starts
// with the mode on, and a debug build with --screenshot, where the manager stays but starts with
// the mode off.
TEST_F(InputServicesTest, DebugManagerExistsOnlyInDebugBuildsAndTogglesOnItsAction) {
    const struct {
        bool debug_build;
        std::vector<std::string> args;
        bool kept;
        bool mode;
    } cases[] = {{false, {}, false, false}, {true, {}, true, true}, {true, {"--screenshot"}, true, false}};
    for (const auto& c : cases) {
        eng::Os::set_debug_build_override(c.debug_build);
        eng::Os::set_user_args(c.args);
        // Held by a Ref, not a raw pointer, because the manager may be gone after the next step.
        // The Ref then tests false, where a raw pointer would dangle.
        eng::Ref<game::DebugManager> debug = frame.tree->root()->add<game::DebugManager>();
        frame.tree->step();
        EXPECT_EQ(bool(debug), c.kept);
        if (!debug) continue;
        EXPECT_EQ(debug->debug_mode, c.mode);
        int notices = 0;
        debug->debug_mode_changed.connect([&] { ++notices; });
        // The press flips the mode and the release must not flip it back, so the pair gives one
        // notice.
        send(key(SDLK_F3));
        send(key(SDLK_F3, false));
        EXPECT_EQ(debug->debug_mode, !c.mode);
        EXPECT_EQ(notices, 1);
        // A press while the tree is paused is ignored, which leaves the count at 1.
        frame.tree->set_paused(true);
        send(key(SDLK_F3));
        frame.tree->set_paused(false);
        EXPECT_EQ(notices, 1);
        // Freed before the round ends: the connected lambda refers to notices, a local of this
        // loop body.
        debug->queue_free();
        frame.tree->step();
    }
}

// A touch, a click, an injected action or the back key leaves controller mode off. A key release
// turns it on just as a stick motion does, so the switch does not wait for a press.
TEST_F(InputServicesTest, ControllerModeStartsAtTheFirstKeyOrControllerEvent) {
    auto touch = [] {
        auto e = std::make_unique<eng::InputEventScreenTouch>();
        e->pressed = true;
        return e;
    };
    auto click = [] {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->pressed = true;
        return e;
    };
    auto stick = [] {
        auto e = std::make_unique<eng::InputEventJoypadMotion>();
        e->axis_value = 0.7f;
        return e;
    };
    auto injected = [] {
        auto e = std::make_unique<eng::InputEventAction>();
        e->action = "ui_left";
        e->pressed = true;
        return e;
    };
    const struct {
        const char* what;
        // The lambdas return pointers to different event types. std::function converts each result
        // to the base pointer, so they fit into one table.
        std::function<std::unique_ptr<eng::InputEvent>()> make;
        bool switches;
    } cases[] = {
        {"touch", touch, false},
        {"click", click, false},
        {"injected action", injected, false},
        {"back key", [] { return key(SDLK_AC_BACK); }, false},
        {"key release", [] { return key(SDLK_a, false); }, true},
        {"stick motion", stick, true},
    };
    for (const auto& c : cases) {
        // A new manager for each row, so that a mode switched on by one event cannot carry over to
        // the next.
        auto* focus = frame.tree->root()->add<game::FocusManager>();
        // The focus style doubles as the visible sign of the mode: an empty box at first, a flat
        // box once controller mode is on.
        auto style = focus->theme()->get_stylebox("Button", "focus");
        EXPECT_TRUE(dynamic_cast<eng::StyleBoxEmpty*>(style.get())) << c.what;
        send(c.make());
        EXPECT_EQ(focus->controller_mode, c.switches) << c.what;
        auto now = focus->theme()->get_stylebox("Button", "focus");
        EXPECT_EQ(dynamic_cast<eng::StyleBoxFlat*>(now.get()) != nullptr, c.switches) << c.what;
        focus->queue_free();
        frame.tree->step();
    }
}

TEST_F(InputServicesTest, LabelBackdropFollowsHighContrastText) {
    auto* backdrop = frame.tree->root()->add<game::LabelAccessibility>();
    // The same pointer is read through the whole test, so the setting has to recolour this style
    // in place. A replaced style would leave the old colour here and fail the checks.
    auto* flat = dynamic_cast<eng::StyleBoxFlat*>(backdrop->style().get());
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->bg_color().a, 0.0f);
    frame.save->data->set_high_contrast_text(true);
    EXPECT_EQ(flat->bg_color(), eng::Color(0, 0, 0, 1));
    frame.save->data->set_high_contrast_text(false);
    EXPECT_EQ(flat->bg_color().a, 0.0f);

    // It is the style the theme's labels use.
    auto theme = eng::Theme::load(eng::content_file("theme/theme_quillmere"), eng::content_root());
    // Compares identity, not looks: the labels follow the setting because the theme hands out the
    // very object that the backdrop recolours.
    EXPECT_EQ(theme->get_stylebox("Label", "normal"), backdrop->style());
}

// The argument is set before a second frame is built, so its services start with it. The
// environment puts the old arguments back when the test ends.
TEST_F(InputServicesTest, LabelBackdropStartsBlackForACaptureRun) {
    eng::Os::set_user_args({"--trailer"});
    test::RunningFrame capture;
    auto* backdrop = capture.tree->root()->add<game::LabelAccessibility>();
    EXPECT_EQ(dynamic_cast<eng::StyleBoxFlat*>(backdrop->style().get())->bg_color().a, 1.0f);
}

}  // namespace
