// One piece on its own: cutting, the snap of a drop, lifting, gliding, springing back, turning and
// shrinking, with the layers and notices each leaves.
#include "game/puzzle/puzzle_game_piece.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "game/puzzle/puzzle_geometry.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace {

using game::PuzzleGamePiece;
// Drives single pieces in a bare scene tree, without the puzzle group, and checks position, scale,
// layer, placement and sounds after each move. The tree's clock is manual, so an animation
// advances only when a test steps or runs it, and can be caught half way or interrupted at a
// chosen moment. A shared counter records each piece's completion notice, the signal by which a
// piece reports that a move has ended.
constexpr double QUARTER = eng::PI / 2.0;

// Holds what the pieces need from outside: a tree to live in, a picture to cut, a frame texture
// and recorded sounds.
class PuzzleGamePieceTest : public testing::Test {
  protected:
    // The tree's root holds the piece and the test gets a plain pointer. Both sprites and the
    // frame texture are in place before init, which cuts the picture's region and scales the frame
    // to the cell.
    PuzzleGamePiece* make(int dim, int x, int y) {
        auto* p = tree.root()->add<PuzzleGamePiece>();
        p->sprite = p->add<eng::Sprite>("Sprite");
        p->highlight_sprite = p->add<eng::Sprite>("HighlightSprite");
        p->highlight_sprite->set_texture(frame);
        p->highlight_sprite->hide();
        p->sounds = &sounds;
        p->init(dim, 512.0f, x, y, picture);
        p->animation_completed.connect([this] { ++completed; });
        return p;
    }

    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // The board reaches 512 units to each side of its centre, 1024 in all, so a picture of 1024
    // pixels is shown at scale 1.
    std::shared_ptr<eng::Texture> picture = eng::Texture::from_image(eng::Image(1024, 1024));
    std::shared_ptr<eng::Texture> frame = eng::Texture::from_image(eng::Image(64, 64));
    test::RecordingSounds sounds;
    // Counts the notices of all pieces a test makes, not of one piece.
    int completed = 0;
};

TEST_F(PuzzleGamePieceTest, InitCutsTheRegionAndStandsUprightOnItsCell) {
    PuzzleGamePiece* p = make(4, 1, 2);
    // The size is half a cell: 512 / 4 = 128, while a cell is 256 wide. Cell (1, 2) therefore has
    // its region at (256, 512) and its centre at (-512 + 256 + 128, -512 + 512 + 128) = (-128,
    // 128).
    EXPECT_FLOAT_EQ(p->size, 128.0f);
    EXPECT_EQ(p->sprite->region_rect(), eng::Rect2(256, 512, 256, 256));
    EXPECT_EQ(p->sprite->scale(), eng::Vec2(1.0f));
    EXPECT_EQ(p->position(), eng::Vec2(-128.0f, 128.0f));
    EXPECT_EQ(p->is_in_correct_position, 0);
    EXPECT_NE(p->current_pos_rot, p->correct_pos_rot[0]) << "the current placement is a copy";
    EXPECT_FALSE(p->highlight_sprite->is_visible());
    EXPECT_EQ(p->highlight_sprite->self_modulate(), eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The frame covers exactly one cell.
    EXPECT_FLOAT_EQ(p->highlight_sprite->scale().x, 16.0f / 4.0f);
}

TEST_F(PuzzleGamePieceTest, ADropSnapsOnlyWithinHalfACellOfACellCentre) {
    // On a 2 by 2 board a cell centre is 256 from the next one; the threshold is 256² + 0.25.
    const struct {
        const char* where;
        eng::Vec2 at;
        eng::Vec2i cell;
    } cases[] = {
        {"on its own centre", {-256.0f, -256.0f}, {0, 0}},
        {"just inside the right cell", {255.5f, -256.0f}, {1, 0}},
        {"half way between two: the first scanned", {0.0f, -256.0f}, {0, 0}},
        {"half way down the right column", {256.0f, 0.0f}, {1, 0}},
        {"where four cells meet: no snap", {0.0f, 0.0f}, {1, 1}},
        {"off the board: no snap", {900.0f, 900.0f}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        PuzzleGamePiece* p = make(2, 0, 0);
        // No case snaps to (1, 1), so getting that cell back means the drop found no centre near
        // enough and kept the old placement. At (0, 0) the squared distance to each centre is 2 *
        // 256², twice what is allowed; at (0, -256) it is 256² to two centres, and the 0.25 lets
        // the first one scanned win.
        p->current_pos_rot->v = {1, 1};
        ASSERT_TRUE(p->start_drag({1, 1}));
        p->set_position(c.at);
        const game::PosRotRef placed = p->drag_end();
        EXPECT_EQ(placed->v, c.cell);
        EXPECT_NE(placed, p->current_pos_rot) << "a copy";
        EXPECT_FALSE(p->dragging);
        p->queue_free();
        tree.step();
    }
    // Not lifted: the piece's own placement object.
    PuzzleGamePiece* p = make(2, 0, 0);
    EXPECT_EQ(p->drag_end(), p->current_pos_rot);
}

TEST_F(PuzzleGamePieceTest, ALiftOnlyOnItsOwnCellThenTheFingerIsFollowedHalfWay) {
    PuzzleGamePiece* p = make(2, 1, 0);
    EXPECT_FALSE(p->start_drag({0, 0}));
    EXPECT_EQ(p->z_index(), PuzzleGamePiece::Z_REST);
    p->drag({50.0f, 0.0f});
    EXPECT_EQ(p->position(), eng::Vec2(256.0f, -256.0f)) << "not lifted: no drag";
    ASSERT_TRUE(p->start_drag({1, 0}));
    EXPECT_EQ(p->z_index(), PuzzleGamePiece::Z_TOP);
    // The argument is an offset from where the piece was lifted, so the target is x = 256 + 100 =
    // 356. Each call closes half the remaining gap: 256 to 306, then 306 to 331.
    p->drag({100.0f, 0.0f});
    EXPECT_EQ(p->position(), eng::Vec2(306.0f, -256.0f));
    p->drag({100.0f, 0.0f});
    EXPECT_EQ(p->position(), eng::Vec2(331.0f, -256.0f));
    tree.run_for(0.1);
    EXPECT_NEAR(p->scale().x, 1.10f, 1e-5) << "lifted in 0.08 s";
}

TEST_F(PuzzleGamePieceTest, AGlideTakesAQuarterSecondAndStopsWhenPutDown) {
    PuzzleGamePiece* p = make(2, 0, 0);
    ASSERT_TRUE(p->start_drag({0, 0}));
    p->drag_to_pos({1, 0});
    // The target cell is noted at once, before the piece has moved.
    EXPECT_EQ(p->dragged_pos, eng::Vec2i(1, 0));
    tree.run_for(0.3);
    EXPECT_EQ(p->position(), eng::Vec2(256.0f, -256.0f));
    p->drag_to_pos({1, 1});
    // Well inside the quarter second, so the piece is put down between the two cells.
    tree.run_for(0.1);
    p->drag_end();
    const eng::Vec2 stopped = p->position();
    EXPECT_NE(stopped, eng::Vec2(256.0f, 256.0f));
    // Longer than the rest of the glide, so a glide still running would have moved the piece.
    tree.run_for(0.3);
    EXPECT_EQ(p->position(), stopped) << "putting it down ends the glide where it is";
}

TEST_F(PuzzleGamePieceTest, ASpringBackFliesHomeGrowingAndTellsTheGroup) {
    PuzzleGamePiece* p = make(2, 1, 1);
    // Off the board and at zero scale, so that both the flight and the growth can be seen. Home is
    // the centre of cell (1, 1), at (256, 256).
    p->set_position({-600.0f, 600.0f});
    p->set_scale(eng::Vec2(0.0f));
    p->spring_back();
    EXPECT_EQ(p->z_index(), PuzzleGamePiece::Z_SPRINGING);
    tree.run_for(0.25);
    EXPECT_GT(p->scale().x, 0.2f);
    EXPECT_LT(p->scale().x, 0.8f);
    EXPECT_EQ(completed, 0);
    tree.run_for(0.3);
    EXPECT_EQ(p->position(), eng::Vec2(256.0f, 256.0f));
    EXPECT_EQ(p->scale(), eng::Vec2(1.0f));
    EXPECT_EQ(p->z_index(), PuzzleGamePiece::Z_REST);
    EXPECT_EQ(completed, 1);
    // A new lift stops it where it is, and it still tells.
    p->set_position({0.0f, 0.0f});
    p->spring_back();
    tree.step();
    ASSERT_TRUE(p->start_drag({1, 1}));
    const eng::Vec2 at = p->position();
    // Outlasts a full spring-back. The count has to rise from 1 to exactly 2: the interrupted
    // flight reports once, and nothing reports again at the time it would have landed.
    tree.run_for(0.6);
    EXPECT_EQ(p->position(), at);
    EXPECT_EQ(completed, 2);
}

TEST_F(PuzzleGamePieceTest, TurnsGoTheNamedWayAQuarterAtATime) {
    const struct {
        int rot;
        bool clockwise;
        int rot_after;
        // The change of the drawn angle, signed. Clockwise lowers rot by one and raises the angle
        // by a quarter, wrapping at the ends: from rot 0 clockwise leads to 3, yet the motion is
        // one quarter forward, not three back.
        double motion;
    } cases[] = {{0, true, 3, QUARTER},
                 {0, false, 1, -QUARTER},
                 {3, false, 0, -QUARTER},
                 {1, true, 0, QUARTER},
                 {2, true, 1, QUARTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "rot " << c.rot << (c.clockwise ? " clockwise" : " anticlockwise"));
        PuzzleGamePiece* p = make(2, 0, 0);
        p->current_pos_rot->rot = c.rot;
        // Sets the drawn angle to match the rot just written; otherwise the motion would be
        // measured from the upright pose.
        p->update_initial_rotation();
        const float from = p->rotation();
        p->rotate_piece(c.clockwise);
        tree.run_for(0.125);
        // Half way, the turn is under way in its own direction.
        EXPECT_GT((p->rotation() - from) * c.motion, 0.0);
        tree.run_for(0.2);
        EXPECT_EQ(p->current_pos_rot->rot, c.rot_after);
        EXPECT_NEAR(p->rotation() - from, c.motion, 1e-5);
        // The drawn angle may differ from the table's by whole turns. The remainder removes them
        // and lands near zero from either side, never near a full turn.
        EXPECT_NEAR(
            std::remainder(p->rotation() - game::PuzzleGeometry::displayed_turn(c.rot_after), eng::TAU), 0.0,
            1e-5);
        EXPECT_FALSE(p->rotating);
        p->queue_free();
        tree.step();
    }
}

TEST_F(PuzzleGamePieceTest, ASecondTurnWhileOneRunsIsDroppedSilently) {
    PuzzleGamePiece* p = make(2, 0, 0);
    p->rotate_piece(true);
    tree.step();
    p->rotate_piece(true);
    // Time enough for two turns one after the other, so a second turn that was merely queued would
    // leave rot at 2.
    tree.run_for(0.6);
    EXPECT_EQ(p->current_pos_rot->rot, 3) << "one quarter turn, not two";
    EXPECT_EQ(sounds.count("swish"), 1);
    EXPECT_EQ(completed, 1);
    // Rot 3 belongs to the orientation that puts this piece on cell (1, 0). It still stands on (0,
    // 0), so no orientation fits.
    EXPECT_EQ(p->is_in_correct_position, -1);
}

TEST_F(PuzzleGamePieceTest, LayersAndNoticesAtTheEndOfATurn) {
    // Lifted: nothing told, stays on top.
    PuzzleGamePiece* lifted = make(2, 0, 0);
    ASSERT_TRUE(lifted->start_drag({0, 0}));
    lifted->rotate_piece(false);
    tree.run_for(0.3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(lifted->z_index(), PuzzleGamePiece::Z_TOP);
    // Highlighted at rest: drops to the bottom layer with its frame still showing.
    PuzzleGamePiece* lit = make(2, 1, 0);
    lit->set_highlight(true);
    lit->rotate_piece(true);
    // A turning piece is raised to the top layer even when it is not lifted.
    EXPECT_EQ(lit->z_index(), PuzzleGamePiece::Z_TOP);
    tree.run_for(0.3);
    // The lifted piece turned without a notice, so this one comes from the highlighted piece
    // alone.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lit->z_index(), PuzzleGamePiece::Z_REST);
    EXPECT_TRUE(lit->highlight_sprite->is_visible());
}

TEST_F(PuzzleGamePieceTest, CorrectnessFollowsCellAndTurnTogether) {
    PuzzleGamePiece* p = make(3, 2, 0);
    const struct {
        eng::Vec2i cell;
        int rot, k;
    } cases[] = {{{2, 0}, 0, 0}, {{0, 0}, 1, 1},  {{0, 2}, 2, 2},
                 {{2, 2}, 3, 3}, {{0, 0}, 0, -1}, {{2, 0}, 1, -1}};
    for (const auto& c : cases) {
        p->current_pos_rot->v = c.cell;
        p->current_pos_rot->rot = c.rot;
        EXPECT_EQ(p->is_in_correct_position_check(), c.k) << c.cell.x << "," << c.cell.y << " rot " << c.rot;
    }
}

TEST_F(PuzzleGamePieceTest, HidingShrinksFromFullSizeWhateverTheLift) {
    PuzzleGamePiece* p = make(2, 0, 0);
    p->set_highlight(true);
    ASSERT_TRUE(p->start_drag({0, 0}));
    tree.run_for(0.1);
    p->hide_piece();
    EXPECT_FALSE(p->highlighted);
    tree.step();
    // The lift had grown the piece to 1.10, so a shrink starting from the current scale would
    // still be above 1 after one step.
    EXPECT_LE(p->scale().x, 1.0f);
    tree.run_for(0.25);
    // Half of the half-second shrink: from 1.0 the scale is about 0.5 here, where a start from
    // 1.10 would give about 0.55.
    EXPECT_NEAR(p->scale().x, 0.5f, 0.05f);
    tree.run_for(0.3);
    EXPECT_EQ(p->scale(), eng::Vec2(0.0f));
    EXPECT_FALSE(p->is_visible());
}

}  // namespace
