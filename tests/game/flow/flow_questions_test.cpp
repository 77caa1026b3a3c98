// The quit questions with the real confirm dialog over a recording flow scene: the order of the dialog's
// signals for every way it closes, the pause, the handlers connected once per question, and the jump the
// answer starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/notification.h"
#include "game/menus/group_confirm_controller.h"
#include "game/menus/group_confirm_scene.h"
#include "tests/game/flow/flow_jumps_fixture.h"

namespace {

using test::Lines;

// Puts the real confirm dialog into the recording flow scene, so a question goes from the flow to
// the dialog and the answer comes back through the dialog's signals. The emissions are collected
// in order, the timeline shows the jump an answer starts, and the tree holds the pause and the
// quit request. The recorders are connected once in SetUp, which makes one connection per signal
// the count with no question open. A test that asks repeatedly clears the collected signals before
// each question.
struct FlowQuestionsTest : test::FlowJumpsTest {
    game::GroupConfirmController* dialog = nullptr;
    Lines signals;

    void SetUp() override {
        // Has to come first, because it creates the frame, the scene and the timeline used below.
        FlowJumpsTest::SetUp();
        // The tree holds the dialog and the test keeps only a plain pointer, which is good for as
        // long as the node stays in the tree. The cast is unchecked and relies on build() giving a
        // root of this type.
        dialog = static_cast<game::GroupConfirmController*>(
            frame->tree->root()->add_child(game::GroupConfirmScene::build()));
        scene->confirm_ = dialog;
        // Connected before any question, so each emission is noted before the flow's handler runs.
        dialog->pressed_confirm.connect([this] { signals.push_back("pressed_confirm"); });
        dialog->pressed_cancel.connect([this] { signals.push_back("pressed_cancel"); });
        // Lets the dialog go through one frame in the tree before a question, then drops what was
        // recorded so far.
        frame->tree->step();
        timeline.restart();
    }

    bool paused() const { return frame->tree->is_paused(); }
    // Counts a step whatever its time. The space in front and the match at the end make the name
    // exact, so "puzzle.hide_group" does not count "puzzle.hide_group_solved".
    long count(const std::string& step) const {
        return std::count_if(timeline.lines.begin(), timeline.lines.end(),
                             [&](const std::string& line) { return line.ends_with(" " + step); });
    }
    // Only the test's own recorders stay connected once a question is closed.
    void expect_no_handler_left() {
        EXPECT_EQ(dialog->pressed_confirm.connection_count(), 1);
        EXPECT_EQ(dialog->pressed_cancel.connection_count(), 1);
    }
};

// Every way the dialog can close, as the player or the game closes it.
struct Close {
    const char* what;
    // Gets the tree as well as the dialog, because the system back request is sent through the
    // tree and not to the dialog.
    std::function<void(game::GroupConfirmController&, eng::SceneTree&)> close;
    // The expected emissions in their exact order.
    Lines signals;
    bool confirmed;
};

// Every way of closing emits pressed_cancel, and only Quit emits pressed_confirm before it. The
// flow therefore has to act on the confirm first and must not take the cancel that follows as a
// change of mind.
const Close CLOSES[] = {
    {"Quit", [](auto& d, auto&) { d.button_confirm->press(); }, {"pressed_confirm", "pressed_cancel"}, true},
    {"Cancel", [](auto& d, auto&) { d.button_cancel->press(); }, {"pressed_cancel"}, false},
    {"the pop-up closing by itself", [](auto& d, auto&) { d.popup->hide(); }, {"pressed_cancel"}, false},
    {"the system back request",
     [](auto&, auto& tree) { tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST); },
     {"pressed_cancel"},
     false},
    {"hide_group from outside", [](auto& d, auto&) { d.hide_group(); }, {"pressed_cancel"}, false},
};

TEST_F(FlowQuestionsTest, QuitToTitleAnswers) {
    for (const Close& c : CLOSES) {
        SCOPED_TRACE(c.what);
        // A second question after the first works the same.
        for (int question = 1; question <= 2; ++question) {
            SCOPED_TRACE(question);
            signals.clear();
            timeline.restart();
            flow().confirm_game_quit("GroupGame");
            EXPECT_TRUE(paused()) << "the whole game stands still while the question is open";
            EXPECT_TRUE(dialog->is_open());
            EXPECT_TRUE(dialog->button_cancel->has_focus());
            EXPECT_EQ(dialog->label_message->text(), "Quit to the title?");
            EXPECT_EQ(dialog->button_confirm->text(), "Quit");
            EXPECT_EQ(dialog->button_cancel->text(), "Cancel");
            EXPECT_TRUE(timeline.lines.empty()) << "nothing moves before the answer";

            // No frame runs between closing and the checks, so the signals, the lifted pause and
            // the disconnected handlers must all be in place when the close returns.
            c.close(*dialog, *frame->tree);
            EXPECT_EQ(signals, c.signals);
            EXPECT_FALSE(paused()) << "the pause is lifted in either answer";
            EXPECT_FALSE(dialog->is_open());
            EXPECT_FALSE(dialog->is_visible());
            expect_no_handler_left();

            // Leaving a play takes 4.00 s, so the jump of a confirmed answer is over before the
            // next question is asked.
            frame->tree->run_for(5.0);
            EXPECT_EQ(signals, c.signals) << "nothing more once closed";
            // This step belongs to the way out of a play, so it shows whether the jump ran, and
            // that it ran once.
            EXPECT_EQ(count("play.hide_and_free_patchwork"), c.confirmed ? 1 : 0);
            if (c.confirmed) {
                // front() and back() need at least one line, so an empty timeline has to end the
                // test here.
                ASSERT_FALSE(timeline.lines.empty());
                // The answer is given without a frame since the restart, so the jump starts at
                // 0.00. The last step at 4.00 is the full-motion way back from a play.
                EXPECT_EQ(timeline.lines.front(), "0.00 title.show_group");
                EXPECT_EQ(timeline.lines.back(), "4.00 counter.show_group");
            }
        }
    }
}

TEST_F(FlowQuestionsTest, QuitToDesktopAnswers) {
    // The quit once asked cannot be taken back: the answers that stay come first.
    std::vector<const Close*> closes;
    for (const Close& c : CLOSES) closes.push_back(&c);
    // Quit stands first in the table and is moved to the end; the other four keep their order. The
    // pointers refer to the table itself, which stays unchanged.
    std::stable_partition(closes.begin(), closes.end(), [](const Close* c) { return !c->confirmed; });
    for (const Close* close : closes) {
        const Close& c = *close;
        SCOPED_TRACE(c.what);
        for (int question = 1; question <= 2; ++question) {
            SCOPED_TRACE(question);
            signals.clear();
            flow().confirm_app_quit();
            EXPECT_FALSE(paused()) << "the title stays live behind the question";
            EXPECT_EQ(dialog->label_message->text(), "Quit to the desktop?");
            EXPECT_EQ(dialog->button_confirm->text(), "Quit");
            c.close(*dialog, *frame->tree);
            EXPECT_EQ(signals, c.signals);
            EXPECT_EQ(frame->tree->quit_requested(), c.confirmed);
            EXPECT_FALSE(dialog->is_open());
            expect_no_handler_left();
        }
    }
}

TEST_F(FlowQuestionsTest, AskingAgainWhileAQuestionIsOpenAsksNothing) {
    flow().confirm_game_quit("GroupGame");
    // The play's back again, the title's Quit from a key: the handlers stay connected once.
    flow().confirm_game_quit("GroupPuzzleGame");
    flow().confirm_app_quit();
    // Two means the test's recorder plus one handler of the flow. Had each of the three calls
    // connected its own, there would be four, and one press would start several jumps.
    EXPECT_EQ(dialog->pressed_confirm.connection_count(), 2);
    EXPECT_EQ(dialog->pressed_cancel.connection_count(), 2);
    EXPECT_EQ(dialog->label_message->text(), "Quit to the title?");
    // The refused questions change neither the text nor the group to leave, so the answer still
    // applies to the play that asked first.
    EXPECT_EQ(flow().quit_group_name, "GroupGame");

    dialog->button_confirm->press();
    frame->tree->run_for(5.0);
    EXPECT_EQ(signals, (Lines{"pressed_confirm", "pressed_cancel"}));
    EXPECT_EQ(count("title.show_group"), 1) << "one jump to the title, one release of the picture";
    EXPECT_EQ(count("play.hide_and_free_patchwork"), 1);
    EXPECT_FALSE(frame->tree->quit_requested());
    expect_no_handler_left();
}

TEST_F(FlowQuestionsTest, AConfirmedQuitFromAPuzzleLeavesThePuzzle) {
    flow().confirm_game_quit("GroupPuzzleGame");
    dialog->button_confirm->press();
    // The way back from a puzzle ends at 2.00, so 3 s cover it.
    frame->tree->run_for(3.0);
    EXPECT_EQ(count("puzzle.hide_group"), 1);
    // Freeing the patchwork is a step of leaving a play; the puzzle's way back does without it.
    EXPECT_EQ(count("play.hide_and_free_patchwork"), 0);
    EXPECT_EQ(flow().quit_group_name, "GroupPuzzleGame") << "kept after the answer";
}

TEST_F(FlowQuestionsTest, ThePauseHoldsThePlayTimeAndOneShotTimersRunOn) {
    const double before = frame->save->data->total_time_played;
    bool timer_fired = false;
    // Falls due 0.5 s into the 2 s pause, so it can only have fired while the game stood still.
    frame->tree->add_timer(0.5, [&] { timer_fired = true; });
    flow().confirm_game_quit("GroupGame");
    frame->tree->run_for(2.0);
    // Compared without a tolerance, because no paused frame may add to the time.
    EXPECT_DOUBLE_EQ(frame->save->data->total_time_played, before);
    EXPECT_TRUE(timer_fired);
    // Cancel lifts the pause without starting a jump, so the next second is counted as before the
    // question.
    dialog->button_cancel->press();
    frame->tree->run_for(1.0);
    // The second is added up from many frame steps, so a small rounding error is allowed here.
    EXPECT_NEAR(frame->save->data->total_time_played, before + 1.0, 1e-6) << "going on from where it stood";
}

TEST_F(FlowQuestionsTest, WithoutADialogNothingIsAskedAndNothingPauses) {
    // Taken away before the questions, so both have to notice it themselves; the pause must not be
    // set, since no answer could lift it.
    scene->confirm_ = nullptr;
    eng::LogCapture log;
    flow().confirm_game_quit("GroupGame");
    flow().confirm_app_quit();
    EXPECT_FALSE(paused());
    EXPECT_FALSE(frame->tree->quit_requested());
    EXPECT_TRUE(log.contains("confirm_game_quit: the scene has no confirm dialog; nothing is asked"));
    EXPECT_TRUE(log.contains("confirm_app_quit: the scene has no confirm dialog; nothing is asked"));
}

TEST_F(FlowQuestionsTest, FromTheTitleIntoTheReplaySelect) {
    scene->menu_.show_seconds["GroupPuzzleSelect"] = 0.0;  // it opens at once
    // The replay select opens 0.10 s after the logo starts to go, not after the half second that
    // the way into a play takes, and the counter is hidden only once it has opened.
    EXPECT_EQ(drive(flow().jump_to_puzzle_game_select("GroupTitle"), 1.0),
              (Lines{"0.00 title.hide_buttons", "0.00 title.hide_logo", "0.10 GroupPuzzleSelect.show_group",
                     "0.10 counter.hide_group"}));
}

}  // namespace
