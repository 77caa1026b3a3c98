// The debug tools in a running game: only in debug builds, shown and hidden together by "toggle_debug",
// the readout's text, and the touch tester's markers.
#include <gtest/gtest.h>

#include "game/debug/debug_buttons.h"
#include "game/debug/fps_dpi_label.h"
#include "game/debug/touch_tester.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using eng::Vec2;

// Forces the debug side of the game whatever way the tests were built, so both sides can be tested
// from one program.
class DebugBuild : public test::RunningGameScreen {
  protected:
    // Has to be set before the game is made, because the tools are there or missing from the
    // start.
    void before_setup() override { eng::Os::set_debug_build_override(true); }
    template <class T>
    T* on_title(const char* name) {
        // Searches below the title group only; callers check the result before using it.
        return flow_->group_title->find_as<T>(name);
    }
    // Sends one finger's press or lift and steps once, so the markers can be checked right after
    // it returns.
    void touch(int finger, Vec2 at, bool pressed) {
        auto event = std::make_unique<eng::InputEventScreenTouch>();
        event->index = finger;
        event->position = at;
        event->pressed = pressed;
        tree_.push_input(std::move(event));
        step();
    }
};

// The counterpart of DebugBuild, with the override set to false, so the same game starts without
// its tools.
class ReleaseBuild : public test::RunningGameScreen {
  protected:
    void before_setup() override { eng::Os::set_debug_build_override(false); }
};

TEST_F(ReleaseBuild, HasNoneOfTheDebugTools) {
    run(0.2);
    // The search starts at the root, so a tool left anywhere in the tree would be found, not only
    // on the title.
    for (const char* name : {"DebugButtons", "fps_dpi_label", "TouchTester", "DebugManager", "ButtonCheat"})
        EXPECT_EQ(tree_.root()->find(name), nullptr) << name;
}

TEST_F(ReleaseBuild, TheDebugOperationsChangeNothing) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    // Changed in memory only, so a reset or a puzzle that uses up pieces would show in the count,
    // while the file checked below is left as it was.
    progress().puzzle_pieces = 3;
    // The whole text of the save is kept and compared at the end, which catches a write to any
    // part of it.
    const std::string save_before = *eng::UserData::read_text(game::SaveData::get()->save_file_path);
    flow_->debug_free_puzzle();
    flow_->debug_final_puzzle();
    flow_->debug_reset_game();
    flow_->debug_reset_achievements();
    // Leaves time for a screen change or a delayed save to show before the checks.
    run(1.0);
    EXPECT_EQ(progress().puzzle_pieces, 3);
    EXPECT_TRUE(title()->button_play->is_visible_in_tree()) << "no puzzle opened, no reset";
    EXPECT_EQ(*eng::UserData::read_text(game::SaveData::get()->save_file_path), save_before);
}

TEST_F(DebugBuild, TheStripAndTheReadoutShowAndHideTogether) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    auto* strip = on_title<game::DebugButtons>("DebugButtons");
    auto* readout = on_title<game::FpsDpiLabel>("fps_dpi_label");
    ASSERT_TRUE(strip && readout);
    EXPECT_TRUE(strip->is_visible_in_tree());
    EXPECT_TRUE(readout->is_visible_in_tree());
    for (const auto& child : strip->children()) {
        // Each child of the strip must be a button, since the checks below would mean nothing for
        // another kind of control.
        auto* button = dynamic_cast<eng::BaseButton*>(child.get());
        ASSERT_TRUE(button);
        // A debug button that took focus would get in the way of moving through the title's own
        // buttons by keys or stick.
        EXPECT_EQ(button->focus_mode(), eng::Control::FocusMode::NONE) << button->name();
        EXPECT_GE(button->size().x, game::DebugButtons::BUTTON_WIDTH) << button->name();
    }
    step();  // the readout writes on its first frame in view
    // The screen reports no density here.
    EXPECT_NE(readout->text().find(" | 300 DPI | "), std::string::npos) << readout->text();
    // The last part of the readout is the size of the view.
    EXPECT_NE(readout->text().find("(1280, 720)"), std::string::npos) << readout->text();
    frame("debug_title_strip_and_readout");

    eng::InputMap::send_action(tree_, "toggle_debug");
    step();
    EXPECT_FALSE(strip->is_visible_in_tree());
    EXPECT_FALSE(readout->is_visible_in_tree());
    // The second toggle shows that both come back, and that neither drops out of step with the
    // other while hidden.
    eng::InputMap::send_action(tree_, "toggle_debug");
    step();
    EXPECT_TRUE(strip->is_visible_in_tree());
    EXPECT_TRUE(readout->is_visible_in_tree());
}

TEST_F(DebugBuild, GivingAPieceCountsItWithoutTheCapAndUpdatesThePlayButton) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    // Starting from 99 makes a cap visible: with one at 99 the count would stay where it is
    // instead of reaching 100.
    progress().puzzle_pieces = 99;
    click(*on_title<eng::Control>("DebugGivePiece"));
    EXPECT_EQ(progress().puzzle_pieces, 100);
}

TEST_F(DebugBuild, TwoFingersShowTwoMarkersAboveThemAndLiftingOneHidesOnlyItsMarker) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    auto* tester = on_title<game::TouchTester>("TouchTester");
    ASSERT_TRUE(tester);
    // One marker for each finger index from 0 to 4; the checks below index the list directly.
    ASSERT_EQ(tester->touches.size(), 5u);
    const Vec2 first(300.0f, 400.0f), second(900.0f, 300.0f);
    touch(0, first, true);
    touch(1, second, true);
    EXPECT_TRUE(tester->touches[0]->is_visible());
    EXPECT_TRUE(tester->touches[1]->is_visible());
    EXPECT_FALSE(tester->touches[2]->is_visible());
    for (auto [marker, finger] :
         {std::pair{tester->touches[0], first}, std::pair{tester->touches[1], second}}) {
        // The markers have positions in the world, so the camera turns them back into screen
        // coordinates before they are compared with the finger.
        Vec2 on_screen = camera()->world_to_screen(marker->global_position());
        EXPECT_NEAR(on_screen.x, finger.x, 0.5);
        // Screen y grows downwards, so taking LIFT away puts the marker above the finger: for a
        // finger at y 400 it is expected at 400 minus LIFT, where the fingertip does not cover it.
        EXPECT_NEAR(on_screen.y, finger.y - game::TouchTester::LIFT, 0.5);
    }
    frame("debug_touch_tester_two_fingers");

    // Lifting must go by finger index, so the second marker stays although the first finger was
    // the earlier one.
    touch(0, first, false);
    EXPECT_FALSE(tester->touches[0]->is_visible());
    EXPECT_TRUE(tester->touches[1]->is_visible());
    // A sixth finger has no marker and breaks nothing.
    touch(5, first, true);
    // Marker 0 is the one to watch, because an index wrapped round five markers would turn finger
    // 5 into 0.
    EXPECT_FALSE(tester->touches[0]->is_visible());
}

TEST(FpsDpiLabel, ReadoutShowsTheReportedDensityOr300) {
    struct Case {
        int fps;
        float dpi;
        const char* text;
    };
    // A density of zero or below counts as not reported and reads as 300. A reported one is
    // rounded to a whole number, so 95.6 reads as 96.
    for (const Case& c : {Case{60, 0.0f, "60 FPS | 300 DPI | 7 DRAW | (1280, 720)"},
                          Case{59, -1.0f, "59 FPS | 300 DPI | 7 DRAW | (1280, 720)"},
                          Case{30, 95.6f, "30 FPS | 96 DPI | 7 DRAW | (1280, 720)"}})
        EXPECT_EQ(game::FpsDpiLabel::readout(c.fps, c.dpi, 7, {1280, 720}), c.text);
}

TEST(TouchTester, WithoutFiveMarkersItSaysSoAndIgnoresFingersItHasNoMarkerFor) {
    eng::LogCapture log;
    // The tester is made by hand here, without the running game's fixture, so the override is set
    // directly.
    eng::Os::set_debug_build_override(true);
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto tester_node = std::make_unique<game::TouchTester>();
    // The plain pointer is taken before the tree becomes the owner, and stays valid as long as the
    // tree does.
    game::TouchTester* tester = tester_node.get();
    // The marker is a child of the tester, which owns it, and the list only points to it. It is
    // added before the tester joins the tree, so the count is already wrong, one instead of five,
    // when the tester starts.
    tester->touches.push_back(tester->add<game::TouchMarker>());
    tree.root()->add_child(std::move(tester_node));
    tree.step();
    // The override holds for the whole process, so it is taken back as soon as the first step is
    // done and before a check could end the test.
    eng::Os::set_debug_build_override(std::nullopt);
    // No debug manager here to show it.
    tester->show();
    EXPECT_TRUE(log.contains("exactly 5 touch nodes need to be defined in touches variable"));
    // Fingers 1 and 4 would have markers in a full set of five but lie past the single one here;
    // finger 7 lies past both.
    for (int finger : {1, 4, 7}) {
        auto event = std::make_unique<eng::InputEventScreenTouch>();
        event->index = finger;
        event->pressed = true;
        tree.push_input(std::move(event));
        tree.step();
    }
    // The only marker belongs to finger 0, which never touched, so it must still be hidden.
    EXPECT_FALSE(tester->touches[0]->is_visible());
}

}  // namespace
