// The puzzle group's board: opening and cutting, the shuffle, the intro's flight out of the counter, the
// solve check over hand-made boards, and piece counts that are not squares.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace {

using game::PosRot;

class PuzzleBoardTest : public test::PuzzleFixture {};

TEST_F(PuzzleBoardTest, PiecesAreStoredInCuttingOrderAndShuffledUnsolved) {
    for (int pieces : {4, 9, 16}) {
        SCOPED_TRACE(pieces);
        open("d", pieces);
        const int dim = group->dim;
        ASSERT_EQ(group->puzzle_game_pieces.size(), static_cast<std::size_t>(pieces));
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < dim; ++x) {
            for (int y = 0; y < dim; ++y) {
                // Piece x * dim + y shows region (x, y).
                EXPECT_EQ(piece(x * dim + y)->correct_pos_rot[0]->v, eng::Vec2i(x, y));
                cells.insert(
                    {piece(x * dim + y)->current_pos_rot->v.x, piece(x * dim + y)->current_pos_rot->v.y});
            }
        }
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(pieces)) << "one piece a cell";
        EXPECT_EQ(group->is_solved_check(), -1);
        EXPECT_EQ(group->in_solved_state, -1);
        EXPECT_FALSE(group->puzzle_solved);
        for (game::PuzzleGamePiece* p : group->puzzle_game_pieces) {
            EXPECT_EQ(p->position(), centre(p->current_pos_rot->v)) << "landed";
            EXPECT_EQ(p->scale(), eng::Vec2(1.0f));
        }
        group->hide_group();
        settle(1.1);
        EXPECT_TRUE(group->puzzle_game_pieces.empty());
        EXPECT_FALSE(group->is_visible());
    }
}

TEST_F(PuzzleBoardTest, TheSolveCheckNeedsOneOrientationForEveryPiece) {
    open("d", 9);
    for (int k = 0; k < 4; ++k) {
        arrange_solved(k);
        EXPECT_EQ(group->is_solved_check(), k);
    }
    // One piece turned away spoils it, even though the others agree.
    arrange_solved(2);
    piece(4)->current_pos_rot->rot = 0;
    piece(4)->update_initial_rotation();
    EXPECT_EQ(group->is_solved_check(), -1);
    // Every piece right on its own, but in two different orientations: the centre piece of a 3 by 3 board
    // lies on its cell in every orientation, so only its turn tells.
    arrange_solved(0);
    *piece(4)->current_pos_rot = *piece(4)->correct_pos_rot[1];
    piece(4)->update_initial_rotation();
    EXPECT_EQ(piece(4)->is_in_correct_position, 1);
    EXPECT_EQ(group->is_solved_check(), -1);
    group->puzzle_game_pieces.clear();
    EXPECT_EQ(group->is_solved_check(), -1) << "no pieces";
}

TEST_F(PuzzleBoardTest, AShuffleThatLeavesThePictureWholeIsDoneAgain) {
    // Every draw 0: the first pass exchanges piece 0 with itself and turns nothing, so the picture stays
    // whole; the second pass takes the generator's draws.
    random.script_ints(std::vector<std::uint32_t>(2 * 4 * 2 + 4, 0u));
    open("d", 4);
    EXPECT_EQ(random.scripted_left(), 0u);
    EXPECT_EQ(group->is_solved_check(), -1);
}

TEST_F(PuzzleBoardTest, AShuffleThatNeverMovesAnythingGivesUpInsteadOfHanging) {
    random.script_ints(std::vector<std::uint32_t>(100000, 0u));
    eng::LogCapture log;
    opening = group->show_group("d", 4, false);
    EXPECT_TRUE(log.contains("shuffles of 4 pieces all left the picture whole"));
    EXPECT_EQ(group->puzzle_game_pieces.size(), 4u);
    random.clear_script();
}

TEST_F(PuzzleBoardTest, PieceCountsThatAreNotSquaresMakeTheNearestSquareBelow) {
    const struct {
        int asked, pieces, dim;
    } cases[] = {{1, 4, 2}, {0, 4, 2}, {-2, 4, 2}, {5, 4, 2}, {8, 4, 2}, {10, 9, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        eng::LogCapture log;
        open("d", c.asked);
        EXPECT_EQ(group->dim, c.dim);
        EXPECT_EQ(group->puzzle_pieces, c.pieces);
        EXPECT_EQ(group->puzzle_game_pieces.size(), static_cast<std::size_t>(c.pieces));
        EXPECT_TRUE(log.contains("cannot be square")) << "the change is told";
        group->hide_group();
        settle(1.1);
    }
}

TEST_F(PuzzleBoardTest, OpeningAgainWhileTheLastClosingRunsKeepsOnlyTheNewPieces) {
    open("d", 4);
    group->hide_group();
    settle(0.2);
    open("c", 9);
    EXPECT_EQ(group->group_puzzle_pieces->child_count(), 1 + 9) << "the solved picture and the new pieces";
    settle(1.5);
    EXPECT_TRUE(group->is_visible()) << "the old closing does not close the new opening";
    EXPECT_TRUE(group->game_active());
    EXPECT_EQ(group->puzzle_game_pieces.size(), 9u);
}

TEST_F(PuzzleBoardTest, AMissingPictureOpensNothing) {
    eng::LogCapture log;
    opening = group->show_group("nowhere", 4, false);
    EXPECT_TRUE(opening.done());
    EXPECT_TRUE(group->open_failed());
    EXPECT_FALSE(group->is_visible());
    EXPECT_TRUE(group->puzzle_game_pieces.empty());
    EXPECT_TRUE(
        log.contains("***Unable to load the puzzle picture assets/patchworks/zandrel/jigsaw_nowhere.png"));
}

TEST_F(PuzzleBoardTest, TheIntroFliesThePiecesOutOfTheCounterOneAfterAnother) {
    // The counter's centre at screen point (400, 300); the board at twice the world's scale.
    auto* counter = frame->tree->root()->find("GroupPuzzleCount");
    auto* middle = counter->add<eng::Control>("Center");
    middle->set_rect({{390.0f, 290.0f}, {20.0f, 20.0f}});
    group->group_puzzle_pieces->set_scale(eng::Vec2(2.0f));
    const struct {
        int pieces;
        double between;
    } cases[] = {{4, 0.625}, {16, 0.15625}};
    eng::LogCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        const double start = frame->tree->time();
        opening = group->show_group("d", c.pieces, false);
        // The first has taken its first step already.
        for (game::PuzzleGamePiece* p : group->puzzle_game_pieces) {
            if (p == piece_on({0, 0})) continue;
            EXPECT_EQ(p->position(), eng::Vec2(200.0f, 150.0f)) << "in board units";
            EXPECT_EQ(p->scale(), eng::Vec2(0.0f));
        }
        // Piece k in reading order starts at k times the step.
        frame->tree->step();
        EXPECT_NE(piece_on({0, 0})->scale(), eng::Vec2(0.0f));
        EXPECT_EQ(piece_on({1, 0})->scale(), eng::Vec2(0.0f));
        frame->tree->run_for(c.between);
        EXPECT_NE(piece_on({1, 0})->scale(), eng::Vec2(0.0f));
        EXPECT_FALSE(group->playing);
        frame->tree->run_until([this] { return group->playing; }, 3.0);
        EXPECT_NEAR(frame->tree->time() - start, 2.5 + 1.0 / 60, 0.02) << "play begins a frame after 2.5 s";
        EXPECT_TRUE(group->button_back->is_visible());
        group->hide_group();
        settle(1.1);
    }
}

}  // namespace
