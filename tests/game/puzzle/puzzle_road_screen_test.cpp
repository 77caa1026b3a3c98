// The puzzle's road, headless with a fixed seed: a save with the pieces for the goat, Play on the title, the
// intro, the puzzle solved by touches and turns computed from the board, the finale, OK into the play of the
// goat; and the final puzzle cut from the live collage, solved, the game complete, back on the title. Every
// stage is kept as a screen.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/render/offscreen_view.h"
#include "game/menus/group_confirm_controller.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/widgets/timer_label.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using eng::Vec2;
using eng::Vec2i;

// Works on the running game: events are pushed into the scene tree and pass through the flow's own
// controllers. The helpers read the board's present state on each call, so they need an open
// puzzle with its pieces in place.
class PuzzleRoadScreen : public test::RunningGameScreen {
  protected:
    game::GroupPuzzleGameController* puzzle() {
        return dynamic_cast<game::GroupPuzzleGameController*>(flow_->group_puzzle_game.get());
    }
    // The screen point over the centre of a cell of the board.
    Vec2 cell_on_screen(Vec2i cell) {
        // The centre goes from board units to the world through the node that holds the pieces,
        // then to the screen through the camera. Touches therefore still land on the right cell if
        // the board is moved or the camera zooms.
        const Vec2 board = game::PuzzleGeometry::cell_centre(cell, puzzle()->dim);
        return camera()->world_to_screen(puzzle()->group_puzzle_pieces->to_global(board));
    }
    // The tree takes ownership of the event, and one step follows so that it is handled before the
    // caller reads the board again.
    void touch(bool pressed, Vec2 at) {
        auto e = std::make_unique<eng::InputEventScreenTouch>();
        e->position = at;
        e->pressed = pressed;
        tree_.push_input(std::move(e));
        step();
    }
    // The same point is sent eight times with a step after each, so the drag lasts several steps
    // instead of jumping straight to the release.
    void drag_to(Vec2 at) {
        for (int i = 0; i < 8; ++i) {
            auto e = std::make_unique<eng::InputEventScreenDrag>();
            e->position = at;
            tree_.push_input(std::move(e));
            step();
        }
    }
    // A drop exchanges two pieces, so a cell holds one piece and the first match is the answer.
    // Null means the cell is off the board or the puzzle has no pieces.
    game::PuzzleGamePiece* piece_on(Vec2i cell) {
        for (auto* p : puzzle()->puzzle_game_pieces) {
            if (p->current_pos_rot->v == cell) return p;
        }
        return nullptr;
    }
    // Solves the puzzle upright as a player would: every region dragged onto its cell, then every piece
    // turned home with the keys. Returns the moves made.
    int solve_by_hand() {
        int moves = 0;
        const int dim = puzzle()->dim;
        for (int y = 0; y < dim; ++y) {
            for (int x = 0; x < dim; ++x) {
                // Region (x, y) sits at x * dim + y in the list, although the loops walk row by
                // row. Each drop sends the displaced piece to the cell the wanted one came from,
                // which cannot be a finished cell. Finished cells thus stay right, and at most dim
                // * dim - 1 drags are needed: 3 for dim 2, 63 for dim 8.
                game::PuzzleGamePiece* wanted = puzzle()->puzzle_game_pieces[x * dim + y];
                const Vec2i from = wanted->current_pos_rot->v;
                if (from == Vec2i(x, y)) continue;
                touch(true, cell_on_screen(from));
                drag_to(cell_on_screen({x, y}));
                touch(false, cell_on_screen({x, y}));
                ++moves;
            }
        }
        // The last pieces are still springing into place; they come to rest before the taps begin.
        run(0.6);
        for (auto* p : puzzle()->puzzle_game_pieces) {
            if (puzzle()->puzzle_solved) break;
            const int rot = p->current_pos_rot->rot;
            if (rot == 0) continue;
            // A tap makes it the current piece; it springs back on its own cell.
            touch(true, cell_on_screen(p->current_pos_rot->v));
            touch(false, cell_on_screen(p->current_pos_rot->v));
            run(0.55);
            // E lowers rot by one and Q raises it, modulo 4. rot 3 goes home with one Q, rot 1
            // with one E and rot 2 with two, so no piece needs more than two keys.
            const int turns = rot == 3 ? 1 : rot;
            for (int i = 0; i < turns; ++i) {
                key(rot == 3 ? SDLK_q : SDLK_e);
                run(0.3);
                ++moves;
            }
        }
        run(0.1);
        return moves;
    }
    // Looks for the four markers anywhere in a captured line. The capture has to be created at the
    // start of a test, or messages from loading would be missed.
    void expect_clean(const eng::LogCapture& log) {
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find("***"), std::string::npos) << line;
            EXPECT_EQ(line.find("Failed to load"), std::string::npos) << line;
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("no such file"), std::string::npos) << line;
        }
    }
};

TEST_F(PuzzleRoadScreen, FourPiecesOpenTheGoatsPuzzleWhoseSolveUnlocksItsPlay) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    // Four pieces in the save are what makes Play open the puzzle instead of a patchwork.
    progress().puzzle_pieces = 4;
    flow_->cloud_save_sync();
    run(0.6);

    click(*title()->button_play);
    ASSERT_TRUE(run_until([&] { return puzzle()->is_visible(); }, 1.0));
    EXPECT_EQ(puzzle()->puzzle_patchwork_name, "goat");
    EXPECT_EQ(puzzle()->puzzle_pieces, 4);
    EXPECT_FALSE(puzzle()->replay);
    run(1.25);
    frame("puzzle_intro_half_way");
    ASSERT_TRUE(run_until([&] { return puzzle()->playing; }, 3.0));
    run(0.6);
    // -1 means that the board is not solved in any turn of the picture; the shuffle must not deal
    // a finished puzzle.
    EXPECT_EQ(puzzle()->is_solved_check(), -1);
    frame("puzzle_goat_shuffled");

    const int moves = solve_by_hand();
    EXPECT_GT(moves, 0);
    ASSERT_TRUE(puzzle()->puzzle_solved);
    run(2.0);
    frame("puzzle_finale_turning");
    ASSERT_TRUE(run_until([&] { return puzzle()->button_ok->is_visible_in_tree(); }, 6.0));
    EXPECT_EQ(puzzle()->text_congratulations_1->text(), "Puzzle complete!");
    EXPECT_EQ(puzzle()->text_congratulations_2->text(), "The Goat is unlocked!");
    frame("puzzle_finale_texts");
    // The solve has spent the four pieces and unlocked the goat before OK is pressed, so the
    // reward does not depend on that click.
    EXPECT_EQ(progress().puzzle_pieces, 0);
    const auto& unlocked = progress().patchworks_unlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "goat"), unlocked.end());

    // OK plays the patchwork just unlocked.
    click(*puzzle()->button_ok);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
    EXPECT_EQ(flow_->current_patchwork_info->patchwork_name, "goat");
    EXPECT_FALSE(puzzle()->is_visible());
    EXPECT_TRUE(puzzle()->puzzle_game_pieces.empty());
    frame("puzzle_then_goat_play");
    expect_clean(log);
}

TEST_F(PuzzleRoadScreen, SixteenPiecesShuffledAndAPieceLiftedAndTurned) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    flow_->jump_to_puzzle_game("GroupTitle", "ladybug", 16);
    ASSERT_TRUE(run_until([&] { return puzzle()->playing; }, 4.0));
    run(0.6);
    EXPECT_EQ(puzzle()->puzzle_game_pieces.size(), 16u);
    frame("puzzle_16_shuffled");
    // Piece 5 of a side of 4 is region (1, 1), as 5 = 1 * 4 + 1. The frame is taken after 0.12
    // seconds to catch the turn under way; the checks come 0.3 seconds later, when the piece must
    // still be lifted.
    puzzle()->screenshot_show_piece_grabbed(5, Vec2(60.0f, -40.0f), true);
    run(0.12);
    frame("puzzle_piece_lifted_turning");
    run(0.3);
    EXPECT_TRUE(puzzle()->puzzle_game_pieces[5]->dragging);
    EXPECT_TRUE(puzzle()->puzzle_game_pieces[5]->highlighted);
}

TEST_F(PuzzleRoadScreen, TheFinalPuzzleOfTheLiveCollageCompletesTheGame) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    game::SaveData* save = game::SaveData::get();
    // Everything but the final patchwork is unlocked, so the next puzzle in the order is the final
    // one. With 64 pieces its side is 8.
    for (const auto& entry : flow_->current_patchwork_unlock_order()->patchwork_unlock_order) {
        if (entry->patchwork_name != "final") save->unlock_patchwork(entry->patchwork_name);
    }
    progress().puzzle_pieces = 64;
    flow_->cloud_save_sync();
    run(0.6);

    click(*title()->button_play);
    ASSERT_TRUE(run_until([&] { return puzzle()->playing; }, 4.0));
    EXPECT_EQ(puzzle()->puzzle_patchwork_name, "final");
    EXPECT_EQ(puzzle()->puzzle_pieces, 64);
    // This puzzle's picture is rendered live, so its viewport has to run while the puzzle is shown
    // and stop once the title is back.
    EXPECT_TRUE(puzzle()->sub_viewport->is_active());
    run(0.8);
    frame("final_puzzle_over_the_collage");

    solve_by_hand();
    ASSERT_TRUE(puzzle()->puzzle_solved);
    run(2.0);
    frame("final_puzzle_matching");
    ASSERT_TRUE(run_until([&] { return puzzle()->button_ok->is_visible_in_tree(); }, 6.0));
    EXPECT_EQ(puzzle()->text_congratulations_1->text(), "You completed the game!");
    frame("final_puzzle_game_completed");
    EXPECT_TRUE(flow_->game_complete());
    EXPECT_EQ(save->last_unlocked_patchwork_name, "final");

    click(*puzzle()->button_ok);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 6.0));
    EXPECT_FALSE(puzzle()->is_visible());
    EXPECT_FALSE(puzzle()->sub_viewport->is_active()) << "the render target stops with the puzzle";
    EXPECT_EQ(title()->button_play_vbox->label_small->text(), "Keep playing");
    run(0.5);
    frame("title_after_the_game");
    expect_clean(log);
}

TEST_F(PuzzleRoadScreen, AReplayLeftThroughTheQuestionOnceAPieceHasMoved) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    // The debug tool's way in: the final puzzle with 9 pieces, as a replay against the clock.
    flow_->jump_to_puzzle_game("GroupTitle.final");
    ASSERT_TRUE(run_until([&] { return puzzle()->playing; }, 4.0));
    EXPECT_TRUE(puzzle()->replay);
    EXPECT_EQ(puzzle()->puzzle_pieces, 9);
    EXPECT_TRUE(puzzle()->timer_label->is_visible());
    auto* question = dynamic_cast<game::GroupConfirmController*>(flow_->group_confirm.get());
    ASSERT_NE(question, nullptr);

    // Moving a piece between opposite corners sets moved_any_pieces. Escape then asks first
    // instead of leaving at once.
    touch(true, cell_on_screen({0, 0}));
    drag_to(cell_on_screen({2, 2}));
    touch(false, cell_on_screen({2, 2}));
    run(0.6);
    ASSERT_TRUE(puzzle()->moved_any_pieces);

    key(SDLK_ESCAPE);
    ASSERT_TRUE(question->is_open());
    EXPECT_TRUE(tree_.is_paused());
    // The clock is read after the pause and compared exactly, since a paused tree must not add
    // even one step. After the question closes it resumes from the same value, so one second of
    // play gives clock + 1.0.
    const double clock = puzzle()->puzzle_timer;
    run(1.5);
    EXPECT_DOUBLE_EQ(puzzle()->puzzle_timer, clock) << "the replay clock stands still";
    frame("puzzle_quit_question");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(question->is_open());
    EXPECT_TRUE(puzzle()->game_active());
    run(1.0);
    EXPECT_NEAR(puzzle()->puzzle_timer, clock + 1.0, 0.05);

    key(SDLK_ESCAPE);
    ASSERT_TRUE(question->is_open());
    // Left moves to the answer that leaves the puzzle, and Return confirms it.
    key(SDLK_LEFT);
    key(SDLK_RETURN);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 5.0));
    EXPECT_FALSE(puzzle()->is_visible());
    EXPECT_TRUE(puzzle()->puzzle_game_pieces.empty());
    EXPECT_FALSE(puzzle()->sub_viewport->is_active());
    EXPECT_EQ(progress().puzzle_pieces, 0) << "nothing spent";
}

}  // namespace
