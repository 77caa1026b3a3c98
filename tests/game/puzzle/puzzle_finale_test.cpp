// The solve and the finale on a fixed clock: what happens when, the texts of each case, the achievements,
// the pieces spent and the unlock, the replay records, the buttons, and a puzzle left just before it would
// have been solved.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/title/title_sprite_object.h"
#include "game/widgets/timer_label.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace {

using game::PosRot;
// Solves small puzzles through the group's own handlers and checks the sounds, sprites, labels,
// save data and recorded jumps that follow. A test opens a puzzle, which waits until play has
// begun, and usually solves it with one last quarter turn, keeping the clock time of that solve.
// Later checks run the tree's clock to fixed offsets from that time, so they have to stand in
// rising order. Tests that loop over cases reuse one group and one save, so each puzzle is closed
// before the next opens.
constexpr double QUARTER = eng::PI / 2.0;

// Adds a one-move solve, a way to run to an offset from it, and readers for the save, the recorded
// calls and the two text lines. Opening a puzzle and placing its pieces is left to the base
// fixture.
class PuzzleFinaleTest : public test::PuzzleFixture {
  protected:
    // Lays the picture whole in orientation k but for one piece a quarter turn off, and turns that piece
    // home: the turn's end solves the puzzle. Returns the solve's time.
    double solve_by_turn(int k) {
        arrange_solved(k);
        game::PuzzleGamePiece* last = piece(0);
        // A clockwise turn lowers rot by one, so a piece starting one above k ends on k: for k = 3
        // it starts at (3 + 1) % 4 = 0 and the turn takes it to 3.
        last->current_pos_rot->rot = (k + 1) % 4;
        last->update_initial_rotation();
        // The rotate handler acts on the selected piece, so the selection has to come before the
        // press.
        group->current_puzzle_piece = last;
        group->_on_pressed_rotate_clockwise();
        // Stops on the first frame that sees the puzzle solved, which makes the returned time the
        // zero point of the finale. The turn lasts about a quarter second; the 1.0 is only a
        // limit, after which the check below fails.
        frame->tree->run_until([this] { return group->puzzle_solved; }, 1.0);
        EXPECT_TRUE(group->puzzle_solved);
        return frame->tree->time();
    }
    // Offsets count from the solve, not from the previous call: 4.65 followed by 4.72 moves the
    // clock on by 0.07 s. Time spent between two calls therefore does not shift the later check.
    void run_to(double solve, double after) { frame->tree->run_for(solve + after - frame->tree->time()); }
    int achievement(const char* id) const { return frame->save->get_achievement_progress(id); }
    bool called(const std::string& call) const {
        return std::find(frame->calls.begin(), frame->calls.end(), call) != frame->calls.end();
    }
    std::string line(int which) const {
        const eng::Label* l = which == 1 ? group->text_congratulations_1 : group->text_congratulations_2;
        // A hidden label reads as a fixed marker, so comparing a line with its expected text
        // checks visibility and wording at once.
        return l->is_visible() ? l->text() : "(hidden)";
    }
};

TEST_F(PuzzleFinaleTest, TheFinaleRunsItsStepsOnTime) {
    // A four-piece puzzle spends four, so six leave the two checked at the end. Starting above
    // four tells spending apart from a reset to zero.
    frame->progress().puzzle_pieces = 6;
    open("d", 4);
    const double solved = solve_by_turn(0);
    EXPECT_EQ(sounds.count("success_puzzle_music"), 1);
    EXPECT_FALSE(group->button_back->is_visible());
    EXPECT_FALSE(group->button_rotate_bottom->is_visible());
    EXPECT_FALSE(group->button_rotate_puzzle->is_visible());
    EXPECT_FALSE(group->game_active());
    EXPECT_TRUE(group->puzzle_final_object->is_visible());
    EXPECT_EQ(group->puzzle_final_object->texture(), group->puzzle_texture) << "the picture the pieces show";
    EXPECT_EQ(group->puzzle_final_object->modulate().a, 0.0f);
    run_to(solved, 1.85);
    EXPECT_NEAR(group->puzzle_final_object->modulate().a, 0.5f, 0.03f) << "half way through the fade-in";
    // The offsets 4.65 and 4.72, and later 6.65 and 6.72, bracket an event: it must be absent at
    // the first and present at the second. That pins the flash, and then the OK button, to windows
    // of 0.07 s.
    run_to(solved, 4.65);
    EXPECT_EQ(group->puzzle_final_object->modulate(), eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(called("FlashScreen.flash"));
    // The picture is fully opaque by now, yet the pieces stay visible until the flash.
    EXPECT_TRUE(piece(1)->is_visible());
    run_to(solved, 4.72);
    EXPECT_TRUE(called("FlashScreen.flash"));
    EXPECT_EQ(sounds.count("crash"), 1);
    for (auto* p : group->puzzle_game_pieces) EXPECT_FALSE(p->is_visible());
    EXPECT_EQ(line(1), "Puzzle completed!");
    EXPECT_EQ(line(2), "You unlocked the D. (the D)");
    EXPECT_FALSE(group->button_ok->is_visible());
    run_to(solved, 6.65);
    EXPECT_FALSE(group->button_ok->is_visible());
    run_to(solved, 6.72);
    EXPECT_TRUE(group->button_ok->is_visible());
    // Progress: the pieces are spent, the entry unlocked, the size counted, and the save written.
    EXPECT_EQ(frame->progress().puzzle_pieces, 2);
    EXPECT_EQ(frame->save->last_unlocked_patchwork_name, "d");
    const auto& unlocked = frame->progress().patchworks_unlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "d"), unlocked.end());
    EXPECT_EQ(achievement("4_piece_puzzle"), 1);
    // This achievement carries the total of unlocked entries, while the size achievement above
    // counts solves.
    EXPECT_EQ(achievement("unlock_stages"), frame->save->get_patchworks_unlocked_count());
    EXPECT_TRUE(std::filesystem::exists(environment.user.path() / frame->save->save_file_path));
}

TEST_F(PuzzleFinaleTest, TheBoardTurnsUprightTheShorterWayAndThePictureLiesLikeThePieces) {
    const struct {
        int k;
        // The half-way value shows the direction, the end value the angle that is kept. For k = 3
        // the board goes one quarter backwards, passing -QUARTER / 2, but finishes reading 3 *
        // QUARTER, the same pose one whole turn higher. For k = 2 both ways are equally long and
        // it goes backwards: -QUARTER half way, PI at the end.
        double half_way, end;  // the board's turn
    } cases[] = {
        {0, 0.0, 0.0}, {1, QUARTER / 2, QUARTER}, {2, -QUARTER, eng::PI}, {3, -QUARTER / 2, 3 * QUARTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        open("d", 4);
        const double solved = solve_by_turn(c.k);
        // The picture's turn and the board's final k quarters add up to a whole turn: for k = 1,
        // three quarters plus one. For k = 0 the value is a full turn, not zero.
        EXPECT_NEAR(group->puzzle_final_object->rotation(), (4 - c.k) * QUARTER, 1e-5);
        run_to(solved, 1.85);
        EXPECT_NEAR(group->group_puzzle_pieces->rotation(), c.half_way, 0.02);
        run_to(solved, 3.8);
        EXPECT_NEAR(group->group_puzzle_pieces->rotation(), c.end, 1e-5);
        run_to(solved, 7.0);
        group->hide_group_solved();
        // Closing takes time, so the hidden group and the dropped texture can be checked only
        // after it has run out.
        settle(1.1);
        EXPECT_FALSE(group->is_visible());
        EXPECT_FALSE(group->puzzle_final_object->is_visible());
        EXPECT_FALSE(group->puzzle_final_object->texture());
    }
}

TEST_F(PuzzleFinaleTest, TextsAndAchievementsOfEachKindOfPuzzle) {
    const struct {
        const char* what;
        const char* name;
        int pieces;
        bool replay;
        double clock;  // the replay clock when solved
        const char* line1;
        const char* line2;
        const char* achievement;  // the one that counts, "" for none
    } cases[] = {
        {"a patchwork", "d", 9, false, 0, "Puzzle completed!", "You unlocked the D. (the D)",
         "9_piece_puzzle"},
        {"a replay of 75 s", "c", 16, true, 75.4, "Puzzle completed!", "Solved in 1:15", "16_piece_puzzle"},
        {"a replay of 600 s", "c", 25, true, 600.2, "Puzzle completed!", "Solved in 10:00", ""},
        {"the final puzzle", "final", 64, false, 0, "Game completed!", "Every patchwork is yours",
         "final_puzzle"},
        {"the final puzzle of 9", "final", 9, false, 0, "Game completed!", "Every patchwork is yours",
         "9_piece_puzzle"},
        {"the final puzzle replayed", "final", 4, true, 3.0, "Puzzle completed!", "Solved in 0:03",
         "4_piece_puzzle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled on each pass so that earlier solves cannot leave too few; 99 covers the largest
        // case, 64 pieces.
        frame->progress().puzzle_pieces = 99;
        // Counters keep their values from case to case, and the nine-piece one is raised by two of
        // them, so each pass compares with its own starting values.
        std::map<std::string, int> before;
        for (const char* id : {"4_piece_puzzle", "9_piece_puzzle", "16_piece_puzzle", "final_puzzle"}) {
            before[id] = achievement(id);
        }
        // Without this the replayed final puzzle would fail: it expects no
        // final_puzzle_just_solved, and the two cases before it have each recorded one.
        frame->calls.clear();
        open(c.name, c.pieces, c.replay);
        EXPECT_EQ(group->timer_label->is_visible(), c.replay);
        // The clock runs on through the settling and the last turn, roughly 0.3 s together. The
        // start values leave room for that: 75.4 becomes about 75.7, which still reads 1:15.
        group->puzzle_timer = c.clock;
        settle(0.02);
        const double solved = solve_by_turn(1);
        run_to(solved, 4.8);
        EXPECT_EQ(line(1), c.line1);
        EXPECT_EQ(line(2), c.line2);
        EXPECT_FALSE(group->timer_label->is_visible());
        EXPECT_EQ(called("final_puzzle_just_solved"), std::string(c.name) == "final" && !c.replay);
        for (const auto& [id, was] : before) {
            // All four ids are checked, so a second achievement moving as well would fail the
            // case. The final puzzle of 64 raises final_puzzle alone, the one of 9 raises only its
            // size achievement, and the 25-piece replay raises none of the four.
            EXPECT_EQ(achievement(id.c_str()) - was, id == c.achievement ? 1 : 0) << id;
        }
        run_to(solved, 7.0);
        group->hide_group_solved();
        settle(1.1);
    }
}

TEST_F(PuzzleFinaleTest, ReplaysSpendNothingAndKeepTheHardestSize) {
    // The hardest size is kept as the side of the board and only rises: 16 pieces are a side of 4,
    // which replaces 2 but not 5, and 4 pieces are a side of 2, which replaces 1.
    const struct { int pieces, hardest_before, hardest_after; } cases[] = {{16, 2, 4}, {16, 5, 5}, {4, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieces << " from " << c.hardest_before);
        frame->save->data->hardest_puzzle_completed = c.hardest_before;
        const int replayed = frame->save->data->puzzles_replayed;
        frame->progress().puzzle_pieces = 7;
        // A copy, so that an entry added by the solve would show as a difference.
        const auto unlocked = frame->progress().patchworks_unlocked;
        open("c", c.pieces, true);
        const double solved = solve_by_turn(0);
        run_to(solved, 5.0);
        EXPECT_EQ(frame->save->data->hardest_puzzle_completed, c.hardest_after);
        EXPECT_EQ(frame->save->data->puzzles_replayed, replayed + 1);
        EXPECT_EQ(achievement("replay_puzzle"), replayed + 1);
        EXPECT_EQ(frame->progress().puzzle_pieces, 7);
        EXPECT_EQ(frame->progress().patchworks_unlocked, unlocked);
        run_to(solved, 7.0);
        group->hide_group_solved();
        settle(1.1);
    }
}

TEST_F(PuzzleFinaleTest, TwoPiecesLandingTogetherStartOneFinale) {
    open("d", 4);
    arrange_solved(0);
    // Two pieces swapped: the exchange's two spring-backs end in the same frame, and each runs the check.
    std::swap(piece(0)->current_pos_rot->v, piece(1)->current_pos_rot->v);
    // Piece 0 now stands on piece 1's cell and the other way round, so a single exchange brings
    // both home.
    swap_by_touch(piece(0)->current_pos_rot->v, piece(1)->current_pos_rot->v);
    settle(0.6);
    ASSERT_TRUE(group->puzzle_solved);
    EXPECT_EQ(sounds.count("success_puzzle_music"), 1);
    // Runs past the flash, about 4.7 s after the solve, so a second finale started in the same
    // frame would have crashed again by now.
    settle(5.0);
    EXPECT_EQ(sounds.count("crash"), 1);
}

TEST_F(PuzzleFinaleTest, APuzzleLeftBeforeItsLastMoveEndsIsNeverSolved) {
    struct Case {
        const char* what;
        // Called only after open(), because piece() looks up the pieces of the puzzle that is open
        // at that moment.
        std::function<void()> last_move;
    };
    const Case cases[] = {
        {"during the spring-back of a swap",
         [this] {
             arrange_solved(0);
             std::swap(piece(0)->current_pos_rot->v, piece(3)->current_pos_rot->v);
             swap_by_touch(piece(0)->current_pos_rot->v, piece(3)->current_pos_rot->v);
         }},
        {"during a turn",
         [this] {
             arrange_solved(0);
             piece(2)->current_pos_rot->rot = 1;
             piece(2)->update_initial_rotation();
             group->current_puzzle_piece = piece(2);
             group->_on_pressed_rotate_clockwise();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame->progress().puzzle_pieces = 5;
        const auto unlocked = frame->progress().patchworks_unlocked;
        open("d", 4);
        c.last_move();
        // Short enough to fall inside either move: a turn lasts about 0.25 s and a spring-back
        // about 0.5 s. The closing thus meets a move whose end would have completed the picture.
        settle(0.1);
        // Back, as the flow closes an unsolved puzzle.
        group->hide_group();
        // Longer than the whole finale, whose OK button comes about 6.7 s after a solve, so a late
        // solve would have left its traces.
        settle(8.0);
        EXPECT_FALSE(group->puzzle_solved);
        EXPECT_EQ(sounds.count("success_puzzle_music"), 0);
        EXPECT_EQ(frame->progress().puzzle_pieces, 5);
        EXPECT_EQ(frame->progress().patchworks_unlocked, unlocked);
        EXPECT_EQ(achievement("4_piece_puzzle"), 0);
        EXPECT_FALSE(group->is_visible());
    }
}

TEST_F(PuzzleFinaleTest, ANewOpeningStopsTheBoardTurnOfTheLastFinale) {
    open("d", 4);
    solve_by_turn(2);
    // The board passes the middle of its turn 1.85 s after the solve, so at this point the turn is
    // still unfinished.
    settle(1.0);
    // The flow closes it mid-finale (a debug switch, say) and opens another.
    group->hide_group();
    settle(1.1);
    open("c", 9);
    EXPECT_EQ(group->group_puzzle_pieces->rotation(), 0.0f);
    // With the waits before it, at least 6.7 s have passed since the old solve. Both the old board
    // turn and the old texts, due at about 4.7 s, would have shown by now.
    settle(4.0);
    EXPECT_EQ(group->group_puzzle_pieces->rotation(), 0.0f);
    EXPECT_TRUE(group->game_active());
    EXPECT_FALSE(group->text_congratulations_1->is_visible());
}

TEST_F(PuzzleFinaleTest, BackAsksOnceAPieceHasMovedAndOkLeadsOn) {
    open("d", 4);
    group->current_puzzle_piece = piece(0);
    group->_on_pressed_rotate_clockwise();
    settle(0.3);
    // Jumps are only recorded here, so the puzzle stays open and the next press can test the same
    // opening after a swap.
    group->_on_pressed_back();
    EXPECT_EQ(frame->calls.back(), "jump_to_title(GroupPuzzleGame)") << "turns alone do not ask";
    swap_by_touch({0, 0}, {1, 0});
    group->_on_pressed_back();
    EXPECT_EQ(frame->calls.back(), "confirm_game_quit(GroupPuzzleGame)");

    const struct {
        const char* name;
        bool replay;
        const char* jump;
    } cases[] = {{"d", false, "jump_to_game(GroupPuzzleGame,)"},
                 {"c", true, "jump_to_title(GroupPuzzleGame.Solved)"},
                 {"final", false, "jump_to_title(GroupPuzzleGame.Final)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // On the first pass this closes the unsolved puzzle from above; on later passes the group
        // is already closed.
        group->hide_group();
        settle(1.1);
        open(c.name, 4, c.replay);
        group->_on_pressed_ok();
        // The three expected jumps differ, so the one left by the previous pass cannot be mistaken
        // for a jump made by this early press.
        EXPECT_NE(frame->calls.back(), c.jump) << "nothing before the solve";
        const double solved = solve_by_turn(0);
        run_to(solved, 7.0);
        group->_on_pressed_ok();
        EXPECT_EQ(frame->calls.back(), c.jump);
        EXPECT_FALSE(group->button_ok->is_visible());
        group->hide_group_solved();
        settle(1.1);
    }
}

TEST_F(PuzzleFinaleTest, TheReplayClockCountsWholeSecondsUntilTheSolve) {
    open("c", 4, true);
    EXPECT_EQ(group->timer_label->text(), "0:00");
    settle(2.0);
    // open() lets 0.6 s pass after play begins, so about 2.6 s have been played: the label cuts
    // the fraction off, where rounding would give 0:03.
    EXPECT_EQ(group->timer_label->text(), "0:02");
    EXPECT_EQ(group->puzzle_timer_int, 2);
    const double solved = solve_by_turn(0);
    run_to(solved, 3.0);
    // The last turn brings the clock to about 2.85. Had it run on through the 3 s after the solve,
    // it would stand near 5.9.
    EXPECT_LE(group->puzzle_timer, 3.0) << "stopped at the solve";
}

}  // namespace
