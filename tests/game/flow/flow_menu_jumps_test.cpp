// The ways into the options, the credits and the language screen as timelines, and their returns to the
// title, with each menu taking as long to open and close as the real one does.
#include <gtest/gtest.h>

#include "game/flow/flow_controller_jumps.h"
#include "tests/game/flow/recording_flow_scene.h"
#include "tests/game/services/frame_harness.h"

namespace {

using Lines = std::vector<std::string>;

struct FlowMenuJumpsTest : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<test::RunningFrame> frame;
    test::Timeline timeline;
    test::RecordingFlowScene* scene = nullptr;

    void SetUp() override {
        frame = std::make_unique<test::RunningFrame>();
        timeline.tree = frame->tree.get();
        auto recording = std::make_unique<test::RecordingFlowScene>(timeline);
        scene = recording.get();
        // The options and the language screen open and close in one step; the credits' backdrop takes 1 s
        // each way, its eight lines 2.6 s to slide on and 0.4 s to drop away.
        scene->menu_.show_seconds = {{"GroupOptions", 0.0}, {"GroupLanguage", 0.0}, {"GroupCredits", 3.6}};
        scene->menu_.hide_seconds = {{"GroupOptions", 0.0}, {"GroupLanguage", 0.0}, {"GroupCredits", 1.4}};
        frame->flow->set_jumps(std::make_unique<game::FlowControllerJumps>(std::move(recording)));
        frame->tree->run_for(6.0);
        timeline.restart();
    }

    game::FlowController& flow() { return *frame->flow; }

    // Starts a jump, runs the clock on and gives the timeline since the start.
    Lines drive(eng::Task task, double seconds) {
        frame->tree->run_for(seconds);
        EXPECT_TRUE(task.done()) << "the jump ended within " << seconds << " s";
        return timeline.lines;
    }
};

TEST_F(FlowMenuJumpsTest, EachWayIntoAMenu) {
    const struct {
        const char* what;
        std::function<eng::Task(game::FlowController&)> jump;
        double seconds;
        Lines lines;
    } cases[] = {
        {"options from the title",
         [](auto& f) { return f.jump_to_options("GroupTitle"); },
         1.0,
         {"0.00 title.hide_buttons", "0.00 title.hide_logo", "0.50 counter.hide_group",
          "0.50 GroupOptions.show_group"}},
        // The options are already closed when the credits open; the jump ends once their lines are on.
        {"credits from the options",
         [](auto& f) { return f.jump_to_credits("GroupOptions"); },
         4.0,
         {"0.00 GroupOptions.hide_group", "0.00 GroupCredits.show_group"}},
        {"language from the title",
         [](auto& f) { return f.jump_to_language("GroupTitle"); },
         1.0,
         {"0.00 counter.hide_group", "0.00 title.hide_buttons", "0.00 title.hide_logo",
          "0.50 GroupLanguage.show_group"}},
        // The logo and the counter went with the options: no fade, no second hide.
        {"language from the options",
         [](auto& f) { return f.jump_to_language("GroupOptions"); },
         1.0,
         {"0.00 GroupOptions.hide_group", "0.00 GroupLanguage.show_group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        timeline.restart();
        EXPECT_EQ(drive(c.jump(flow()), c.seconds), c.lines);
    }
}

TEST_F(FlowMenuJumpsTest, TheCreditsJumpEndsWhenTheirLinesAreOn) {
    eng::Task jump = flow().jump_to_credits("GroupOptions");
    frame->tree->run_for(3.5);
    EXPECT_TRUE(jump.pending());
    frame->tree->run_for(0.2);
    EXPECT_TRUE(jump.done());
}

TEST_F(FlowMenuJumpsTest, MenusOpenedFromTheOptionsReturnToTheTitle) {
    const struct {
        const char* what;
        const char* menu;
        std::function<eng::Task(game::FlowController&)> open;
        Lines lines;
    } cases[] = {
        {"options, credits, OK",
         "GroupCredits",
         [](auto& f) { return f.jump_to_credits("GroupOptions"); },
         {"0.00 GroupOptions.hide_group", "0.00 GroupCredits.show_group", "4.00 title.show_group",
          "4.00 GroupCredits.hide_group", "5.40 title.show_logo(false)", "6.40 title.show_buttons",
          "6.40 counter.show_group"}},
        {"options, language, OK",
         "GroupLanguage",
         [](auto& f) { return f.jump_to_language("GroupOptions"); },
         {"0.00 GroupOptions.hide_group", "0.00 GroupLanguage.show_group", "4.00 title.show_group",
          "4.00 GroupLanguage.hide_group", "4.00 title.show_logo(false)", "5.00 title.show_buttons",
          "5.00 counter.show_group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Task opening = flow().jump_to_options("GroupTitle");
        frame->tree->run_for(1.0);
        ASSERT_TRUE(opening.done());
        timeline.restart();
        c.open(flow());
        frame->tree->run_for(4.0);
        EXPECT_EQ(drive(flow().jump_to_title(c.menu), 3.0), c.lines);
    }
}

}  // namespace
