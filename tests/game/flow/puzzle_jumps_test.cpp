// The jumps into a puzzle as timelines: each caller's steps, what opens, and the ways back to the title when
// there is nothing to open.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/flow/flow_controller_jumps.h"
#include "tests/game/flow/recording_flow_scene.h"
#include "tests/game/services/frame_harness.h"

namespace {

using Lines = std::vector<std::string>;

// The first list is taken by value, so joining onto FROM_THE_TITLE leaves the shared constant as
// it was.
Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs the real jumps of a FlowController against a recording scene. Each test starts a jump, lets
// the frame clock run and compares the noted lines, times included.
struct PuzzleJumpsTest : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<test::RunningFrame> frame;
    test::Timeline timeline;
    // Not owned: the scene belongs to the jumps handed to the flow controller, and the pointer
    // serves to change how its parts behave.
    test::RecordingFlowScene* scene = nullptr;

    void SetUp() override {
        frame = std::make_unique<test::RunningFrame>();
        // The timeline reads the tree's clock with each note, so it needs the tree before any
        // recorded part is called.
        timeline.tree = frame->tree.get();
        auto recording = std::make_unique<test::RecordingFlowScene>(timeline);
        // The pointer is taken before the move below, which leaves `recording` empty.
        scene = recording.get();
        frame->flow->set_jumps(std::make_unique<game::FlowControllerJumps>(std::move(recording)));
        // Six seconds pass before the timeline is restarted, so lines noted while the game starts
        // are dropped and the test's time zero is here.
        frame->tree->run_for(6.0);
        timeline.restart();
    }

    game::FlowController& flow() { return *frame->flow; }

    // Returns all lines since the last restart, also those noted before this call. The jump must
    // still be pending on entry and done after `seconds`, so the time given has to cover its last
    // wait.
    Lines drive(eng::Task task, double seconds) {
        EXPECT_TRUE(task.pending()) << "a jump goes on over later frames";
        frame->tree->run_for(seconds);
        EXPECT_TRUE(task.done()) << "the jump ended within " << seconds << " s";
        return timeline.lines;
    }
};

// All five stand at 0.00, though hiding the logo takes 0.5 s and dimming 1 s: the jump opens the
// puzzle at 0.10 without waiting for them.
const Lines FROM_THE_TITLE = {"0.00 music.stop_music(2.00)", "0.00 title.hide_buttons",
                              "0.00 title.hide_logo", "0.00 title.change_background_color(#FFFFFF,0.00)",
                              "0.00 title.dim_title_background(1.00)"};
// The counter stays until the intro (2.5 s) is over: the pieces fly out of it.
Lines opened_at(double at, const std::string& show) {
    // For example, opened_at(0.1, "c,3,false") expects show_group at 0.10, then the music and the
    // counter's hiding at 2.60.
    const std::string end = test::secs(at + 2.5);
    return {test::secs(at) + " puzzle.show_group(" + show + ")", end + " music.play_puzzle_music",
            end + " counter.hide_group"};
}
// The buttons and the counter wait for the logo, which takes 1 s: a title back at 0.1 shows them
// at 1.10.
Lines title_back_at(double at) {
    const std::string t = test::secs(at), after = test::secs(at + 1.0);
    return {t + " music.play_theme_music", t + " title.undim_title_background(1.00)",
            t + " title.show_logo(false)", after + " title.show_buttons", after + " counter.show_group"};
}

TEST_F(PuzzleJumpsTest, EachCallerOpensItsPuzzle) {
    // These two are what the replay case below opens, as "b,16,true"; the other cases must not
    // pick them up.
    frame->progress().puzzle_game_patchwork = "b";
    frame->progress().puzzle_game_pieces = 16;
    const struct {
        const char* caller;
        std::string name;
        int pieces;
        Lines lines;
    } cases[] = {
        // The next entry to unlock is "c", costing 3.
        {"GroupTitle", "", -1, joined(FROM_THE_TITLE, opened_at(0.1, "c,3,false"))},
        {"GroupTitle", "d", 4, joined(FROM_THE_TITLE, opened_at(0.1, "d,4,false"))},
        // The debug tool: the final puzzle with 9 pieces as a replay, whatever the order holds.
        {"GroupTitle.final", "", -1, joined(FROM_THE_TITLE, opened_at(0.1, "final,9,true"))},
        // The replay select's choice.
        {"GroupPuzzleSelect", "", -1,
         joined({"0.00 music.stop_music(2.50)", "0.00 GroupPuzzleSelect.hide_group",
                 "0.50 title.change_background_color(#FFFFFF,0.00)", "0.50 title.dim_title_background(1.00)"},
                opened_at(0.6, "b,16,true"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caller) + " " + c.name);
        // The cases share one game, so each needs its own time zero and an empty list.
        timeline.restart();
        EXPECT_EQ(drive(flow().jump_to_puzzle_game(c.caller, c.name, c.pieces), 4.0), c.lines);
    }
}

// The steps add up from the recorded parts' lengths: collecting 0.65, hiding the success screen
// 1.00, showing the title object 1.00, the title view 2.00, then 0.10 to the opening, which gives
// 4.75. Reduced motion cuts only the 2.00, to 0.01.
TEST_F(PuzzleJumpsTest, FromTheSuccessScreenTheTitleViewComesBackBeforeThePuzzle) {
    const struct {
        bool reduced;
        const char* seconds;
        double open;
    } cases[] = {{false, "2.00", 4.75}, {true, "0.01", 2.77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduced);
        frame->save->data->set_reduced_motion(c.reduced);
        timeline.restart();
        const std::string s = c.seconds;
        const std::string later = c.reduced ? "2.66" : "4.65";
        // The success music plays on until the puzzle's replaces it.
        EXPECT_EQ(
            drive(flow().jump_to_puzzle_game("GroupSuccess"), 8.0),
            joined({"0.00 success.collect_puzzle", "0.65 counter.update_puzzle_count",
                    "0.65 success.hide_group", "1.65 title.show_group", "1.65 title.show_title_object(1.00)",
                    "1.65 play.hide_and_free_patchwork", "2.65 title.change_background_color(#FFFFFF,0.00)",
                    "2.65 title.dim_title_background_from_clear(" + s + ")",
                    "2.65 camera.zoom_title(" + s + ")", "2.65 camera.set_clear_color(#FFFFFF)",
                    "2.65 play.hide_group", "2.65 title.rotate_start", "2.65 title.no_patchwork(" + s + ")"},
                   opened_at(c.open, "c,3,false")));
    }
}

TEST_F(PuzzleJumpsTest, NothingToOpenBringsTheTitleBack) {
    // One way for a puzzle not to open. A null `logged` means that no log line is checked.
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // done 0.05 s into the jump
        bool picture_fails;
        Lines lines;
        const char* logged;
    };
    // The order matters: the second case unlocks "c" in the save that both share, so the first
    // must run before it.
    const Case cases[] = {
        {"no picture", [] {}, true,
         joined(joined(FROM_THE_TITLE, {"0.10 puzzle.show_group(c,3,false)"}), title_back_at(0.1)), nullptr},
        // A cloud merge unlocked the entry while the title made way for it.
        {"unlocked meanwhile", [this] { frame->save->unlock_patchwork("c"); }, false,
         joined(FROM_THE_TITLE, title_back_at(0.1)),
         "jump_to_puzzle_game: no puzzle to open (c is unlocked already)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, or the failure of the first would carry over into the second.
        scene->puzzle_.fails = c.picture_fails;
        timeline.restart();
        eng::LogCapture log;
        eng::Task jump = flow().jump_to_puzzle_game("GroupTitle");
        // Stops halfway to the opening at 0.10, so `meanwhile` changes the save after the jump has
        // started but before it opens the puzzle.
        frame->tree->run_for(0.05);
        c.meanwhile();
        EXPECT_EQ(drive(jump, 3.0), c.lines);
        if (c.logged) EXPECT_TRUE(log.contains(c.logged));
    }
}

// Nothing is left to pick, so no puzzle.show_group line is expected, yet the title returns at the
// same 0.10 as after a failed opening.
TEST_F(PuzzleJumpsTest, WithEverythingUnlockedTheTitleComesBack) {
    for (const char* name : {"c", "d", "final"}) frame->save->unlock_patchwork(name);
    eng::LogCapture log;
    EXPECT_EQ(drive(flow().jump_to_puzzle_game("GroupTitle"), 3.0),
              joined(FROM_THE_TITLE, title_back_at(0.1)));
    EXPECT_TRUE(log.contains("nothing is left to unlock"));
}

TEST_F(PuzzleJumpsTest, TheSolvedFinalPuzzleUndimsTheCollage) {
    flow().final_puzzle_just_solved();
    // No frame is run after the call: the line must be noted at once.
    EXPECT_EQ(timeline.lines, (Lines{"0.00 title.undim_title_background(2.00)"}));
}

}  // namespace
