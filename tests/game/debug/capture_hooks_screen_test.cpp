// The capture operations in a running game: nothing outside a play, the scroll to the next object, the
// cheat find that ends a play like a tap, the zoom steps, and the same driven by a capture script.
#include <gtest/gtest.h>

#include <cmath>

#include "game/debug/capture_script.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using eng::Vec2;

// Runs the capture operations on a whole running game. The helpers build on each other:
// into_a_play() starts with to_the_title(), and the tests choose how far to go.
class CaptureHooks : public test::RunningGameScreen {
  protected:
    // The argument is set before the game is set up, so it is already there when the game starts.
    void before_setup() override { eng::Os::set_user_args({"--screenshot"}); }

    void to_the_title() {
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    }
    void into_a_play() {
        to_the_title();
        click(*title()->button_play);
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 10.0));
        run(0.5);
    }
    // Calls the operations that belong to a play. The pose of a puzzle piece is left out, and the
    // puzzle test calls it by itself.
    void every_operation() {
        flow_->screenshot_slide_to_position(Vec2(300.0f, 200.0f));
        flow_->trailer_scroll_to_next_object(1.0, 0.0);
        flow_->trailer_find_next_object();
        flow_->trailer_zoom(1.0);
    }
};

TEST_F(CaptureHooks, DoNothingOnTheTitleNorOnTheSuccessScreen) {
    to_the_title();
    const Vec2 at = camera()->position();
    const double size = camera()->_get_orthographic_size();
    every_operation();
    // A second of running gives a move or zoom that was wrongly started time to show. The
    // comparisons below are exact, so even a small drift fails.
    run(1.0);
    EXPECT_EQ(camera()->position(), at);
    EXPECT_EQ(camera()->_get_orthographic_size(), size);
    EXPECT_FALSE(play()->game_active);

    // The loop that follows runs no frames between finds, so it ends only because each find counts
    // at once.
    into_a_play();
    while (!play()->are_all_objects_found()) flow_->trailer_find_next_object();
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 12.0));
    // Read after the play has ended, so a find that still counted on the success screen would
    // raise it.
    const int found = progress().game_objects_found;
    const Vec2 success_at = camera()->position();
    every_operation();
    run(1.0);
    EXPECT_EQ(progress().game_objects_found, found);
    EXPECT_EQ(camera()->position(), success_at);
}

TEST_F(CaptureHooks, ScrollGoesPartOfTheWayInTheTimeOfTheWholeWay) {
    into_a_play();
    const Vec2 from = camera()->position();
    // No object is found in this test, so the target stays the same through all the scrolls.
    const Vec2 target = play()->get_next_object_world_position();
    const double distance = glm::length(target - from);
    // A short way would leave too little room between start, half-time position and midpoint for
    // the checks of 1.0 below.
    ASSERT_GT(distance, 50.0) << "the first object lies away from the opening view";

    flow_->trailer_scroll_to_next_object(0.5, 0.0);
    // The whole way takes 0.0005 seconds per unit of distance. Over 1000 units that is 0.5
    // seconds, and this waits 0.25 of them; the second run adds the rest and 0.1 to spare.
    run(distance * 0.0005 * 0.5);
    const Vec2 half_time = camera()->position();
    run(distance * 0.0005 * 0.5 + 0.1);
    const Vec2 midpoint = from + (target - from) * 0.5f;
    EXPECT_NEAR(camera()->position().x, midpoint.x, 1.0);
    EXPECT_NEAR(camera()->position().y, midpoint.y, 1.0);
    // Together these two show that the move lasts the full time although it covers half the way.
    // Had its time been halved as well, the camera would already stand on the midpoint here and
    // the second check would fail.
    EXPECT_GT(glm::length(half_time - from), 1.0) << "still on its way half-way through";
    EXPECT_GT(glm::length(midpoint - half_time), 1.0) << "still on its way half-way through";

    // All the way, then once more from right on the target: done at once, with no move of no time.
    flow_->trailer_scroll_to_next_object(1.0, 0.0);
    // The time is worked out from where the camera stands now, since half of the way is already
    // behind it.
    run(glm::length(target - camera()->position()) * 0.0005 + 0.1);
    EXPECT_NEAR(camera()->position().x, target.x, 1.0);
    flow_->trailer_scroll_to_next_object(1.0, 0.0);
    // One step has to do, and the tolerance is tighter than before, because the camera should not
    // leave the target at all.
    step();
    EXPECT_NEAR(camera()->position().x, target.x, 1e-3);
    EXPECT_NEAR(camera()->position().y, target.y, 1e-3);
}

TEST_F(CaptureHooks, ZoomStepsInForAPositiveDeltaAndOutForZero) {
    into_a_play();
    const double widest = camera()->_get_orthographic_size();
    flow_->trailer_zoom(1.0);
    run(1.5);
    // The orthographic size is how much of the world the view spans, so a smaller value means
    // closer.
    const double closer = camera()->_get_orthographic_size();
    EXPECT_LT(closer, widest);
    flow_->trailer_zoom(0.0);
    run(1.5);
    EXPECT_GT(camera()->_get_orthographic_size(), closer);
}

TEST_F(CaptureHooks, AScriptFindsEveryObjectAndTheLastFindEndsThePlayLikeATap) {
    eng::LogCapture log(false);
    to_the_title();
    auto* script = tree_.root()->add<game::CaptureScript>();
    script->feed("action ui_accept");
    script->feed("wait 8");
    // Forty is an upper limit, not the number of objects: all must be found by then, and finds
    // left over after the last object must do no harm.
    for (int i = 0; i < 40; ++i) script->feed("trailer_find_next_object");
    script->feed("trailer_zoom 1e999");
    script->feed("action no_such_action");
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0)) << "Play pressed by the script";
    frame("capture_hooks_play");
    // Waiting for an empty queue also shows that the two bad lines are skipped and do not stop the
    // script.
    ASSERT_TRUE(run_until([&] { return script->pending() == 0; }, 10.0));
    EXPECT_TRUE(play()->are_all_objects_found());
    EXPECT_FALSE(play()->game_active);
    // Finds made by the script must count as hits, never as mistaken taps.
    EXPECT_EQ(progress().game_mistakes_made, 0);
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 12.0))
        << "the last find leads to the success screen";
    EXPECT_TRUE(log.contains("line 43: trailer_zoom: \"1e999\" is not a finite number, skipped"));
    EXPECT_TRUE(log.contains("line 44: no input action \"no_such_action\", skipped"));
}

TEST_F(CaptureHooks, InAPuzzleOnlyThePiecePoseActs) {
    to_the_title();
    flow_->jump_to_puzzle_game("GroupTitle", "ladybug", 9);
    auto* puzzle = dynamic_cast<game::GroupPuzzleGameController*>(flow_->group_puzzle_game.get());
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(run_until([&] { return puzzle->playing; }, 5.0));
    const Vec2 at = camera()->position();
    every_operation();
    // Index 99 lies past the last piece and must be ignored. The valid call after it shows that
    // the operation still works.
    flow_->screenshot_puzzle_piece_grabbed(99, Vec2(10.0f, 10.0f), false);
    flow_->screenshot_puzzle_piece_grabbed(2, Vec2(60.0f, -40.0f), true);
    run(0.5);
    EXPECT_EQ(camera()->position(), at);
    // Just the piece that was asked for may be held; the loop below checks all the others by
    // index.
    EXPECT_TRUE(puzzle->puzzle_game_pieces[2]->dragging);
    for (std::size_t i = 0; i < puzzle->puzzle_game_pieces.size(); ++i)
        if (i != 2) EXPECT_FALSE(puzzle->puzzle_game_pieces[i]->dragging) << i;
}

}  // namespace
