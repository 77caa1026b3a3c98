// The puzzle's input on a 2 by 2 board whose board units are screen points: touches pick, drag and drop,
// a second finger, the mouse and the keys turn, the directions and accept select, carry and drop.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace {

using eng::Vec2i;
using game::PosRot;

class PuzzleInputTest : public test::PuzzleFixture {
  protected:
    // Regions are numbered down the columns, x * dim + y, so at[i] is the cell given to region i.
    // A swap of (0,0) and (1,1) brings regions 0 and 3 home but leaves 1 and 2 exchanged, so a
    // test can make that move without solving the puzzle. The signals are connected after open,
    // because the loop needs the group's list of pieces.
    void SetUp() override {
        PuzzleFixture::SetUp();
        open("d", 4);
        // Regions by cell: (0,0) shows region 3, (1,0) region 1, (0,1) region 2, (1,1) region 0; all upright.
        arrange([](int i) {
            const Vec2i at[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
            return PosRot(at[i].x, at[i].y, 0);
        });
        for (game::PuzzleGamePiece* p : group->puzzle_game_pieces) {
            p->animation_completed.connect([this] { ++completed; });
        }
    }
    // Adds up the dragging flags, so a result above 1 would show a piece left in the air when
    // another was picked up.
    int lifted() const {
        int n = 0;
        for (auto* p : group->puzzle_game_pieces) n += p->dragging;
        return n;
    }
    int highlighted() const {
        int n = 0;
        for (auto* p : group->puzzle_game_pieces) n += p->highlighted;
        return n;
    }
    int completed = 0;
};

// The press at (-300, -200) falls in cell (0, 0), since 212 / 512 and 312 / 512 both floor to 0.
// The release at (200, 320) gives 712 / 512 and 832 / 512, which is cell (1, 1). The cells are
// exchanged at the release itself, before settle; the pieces reach their centres afterwards.
TEST_F(PuzzleInputTest, AFingerLiftsThePieceUnderItAndDropsItOnAnotherCell) {
    game::PuzzleGamePiece* a = piece_on({0, 0});
    game::PuzzleGamePiece* b = piece_on({1, 1});
    EXPECT_TRUE(touch(0, true, {-300.0f, -200.0f}));
    EXPECT_EQ(group->current_puzzle_piece, a);
    EXPECT_TRUE(a->dragging);
    EXPECT_TRUE(a->highlighted);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(group->drag_origin, eng::Vec2(-300.0f, -200.0f));
    EXPECT_EQ(sounds.count("button_hover"), 1);
    for (int i = 0; i < 10; ++i) drag(0, {200.0f, 320.0f});
    EXPECT_TRUE(touch(0, false, {200.0f, 320.0f}));
    EXPECT_EQ(sounds.count("slow_swish"), 1);
    // Only the two pieces change cells, each keeping its turn.
    EXPECT_EQ(a->current_pos_rot->v, Vec2i(1, 1));
    EXPECT_EQ(b->current_pos_rot->v, Vec2i(0, 0));
    EXPECT_TRUE(group->moved_any_pieces);
    settle();
    EXPECT_EQ(a->position(), centre({1, 1}));
    EXPECT_EQ(b->position(), centre({0, 0}));
    // Both the dropped piece and the one it displaced report the end of their move, hence 2 and
    // not 1.
    EXPECT_EQ(completed, 2);
    // Pressing the current piece again plays no hover sound.
    sounds.played.clear();
    touch(0, true, centre({1, 1}));
    EXPECT_EQ(sounds.count("button_hover"), 0);
    touch(0, false, centre({1, 1}));
}

// At (0, 0) PuzzleGeometry::cell_of alone would answer (1, 1), as the geometry table has it, yet
// the piece must stay on (0, 0). A change to how a drop picks its cell has to keep this tie in
// favour of the piece's own cell.
TEST_F(PuzzleInputTest, ADropThatStaysOnItsCellSpringsBackAndMovesNothing) {
    const struct {
        const char* what;
        eng::Vec2 release;
    } cases[] = {{"its own cell", {-250.0f, -250.0f}}, {"where four cells meet", {0.0f, 0.0f}}};
    // Both rounds share one board. That works because a drop that springs back leaves the same
    // piece on (0, 0) for the next round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        completed = 0;
        touch(0, true, centre({0, 0}));
        for (int i = 0; i < 12; ++i) drag(0, c.release);
        touch(0, false, c.release);
        EXPECT_EQ(piece_on({0, 0}), group->current_puzzle_piece);
        EXPECT_FALSE(group->moved_any_pieces);
        EXPECT_EQ(sounds.count("slow_swish"), 0);
        settle();
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(PuzzleInputTest, APressOffTheBoardIsTakenButChangesNothing) {
    touch(0, true, centre({1, 0}));
    touch(0, false, centre({1, 0}));
    settle();
    // The tap above also ends in a spring back, so the count is cleared once that has settled.
    // Otherwise the single completion expected below would be mixed up with it.
    completed = 0;
    game::PuzzleGamePiece* current = group->current_puzzle_piece;
    // x = 600 is beyond the board's edge at 512 and would be column 2 of a grid that ends at
    // column 1.
    EXPECT_TRUE(touch(0, true, {600.0f, 0.0f}));
    EXPECT_EQ(group->current_puzzle_piece, current);
    EXPECT_TRUE(current->highlighted);
    EXPECT_FALSE(current->dragging);
    // The release puts the current piece "down": it was not lifted, so it springs back where it is.
    EXPECT_TRUE(touch(0, false, {600.0f, 0.0f}));
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(group->moved_any_pieces);
}

TEST_F(PuzzleInputTest, TurnsComeFromASecondFingerTheMouseAndTheKeys) {
    struct Case {
        const char* what;
        std::function<bool()> send;
        int rot;  // of the current piece afterwards, from 0
    };
    // rot 3 is one step down from 0, a clockwise quarter turn, and rot 1 is one step up, an
    // anticlockwise one. The second finger case sends index 1 with no finger 0 down, so the index
    // alone marks it as a turn.
    const Case cases[] = {
        {"second finger",
         [this] {
             return touch(1, true, {0.0f, 0.0f});
         },
         3},
        {"right mouse button", [this] { return mouse(3); }, 3},
        {"E", [this] { return key(SDLK_e); }, 3},
        {"Q", [this] { return key(SDLK_q); }, 1},
        {"zoom in step (+, right trigger)", [this] { return key(SDLK_EQUALS); }, 3},
        {"zoom out step (-, left trigger)", [this] { return key(SDLK_MINUS); }, 1},
        {"wheel up", [this] { return mouse(4); }, 3},
    };
    // Each round ends by writing rot 0 back to the piece on (1, 0). Without that the turns would
    // add up from case to case, and the check that nothing turns without a current piece would
    // fail from the second round on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no current piece the event is still taken and nothing turns.
        group->current_puzzle_piece = nullptr;
        EXPECT_TRUE(c.send());
        settle(0.3);
        for (auto* p : group->puzzle_game_pieces) EXPECT_EQ(p->current_pos_rot->rot, 0);
        group->current_puzzle_piece = piece_on({1, 0});
        EXPECT_TRUE(c.send());
        settle(0.3);
        EXPECT_EQ(piece_on({1, 0})->current_pos_rot->rot, c.rot);
        *piece_on({1, 0})->current_pos_rot = PosRot(1, 0, 0);
        piece_on({1, 0})->update_initial_rotation();
    }
    EXPECT_FALSE(group->moved_any_pieces) << "turning moves nothing";
}

// The turn is applied while the piece stays lifted: rot goes from 0 to 3 and dragging holds.
// completed is cleared after the press, so it covers the turn alone.
TEST_F(PuzzleInputTest, ASecondFingerTurnsThePieceTheFirstDrags) {
    touch(0, true, centre({0, 1}));
    game::PuzzleGamePiece* held = group->current_puzzle_piece;
    completed = 0;
    touch(1, true, {0.0f, 0.0f});
    settle(0.3);
    EXPECT_EQ(held->current_pos_rot->rot, 3);
    EXPECT_TRUE(held->dragging);
    EXPECT_EQ(completed, 0) << "a lifted piece's turn tells nothing";
    EXPECT_TRUE(touch(1, false, {0.0f, 0.0f})) << "taken, no effect";
}

TEST_F(PuzzleInputTest, EventsThatMatchNothingAreLeftForOthers) {
    eng::InputEventMouseButton left;
    // The left button is refused here, since picking up is done by touch events.
    left.button = 1;
    left.pressed = true;
    EXPECT_FALSE(send(left));
    EXPECT_FALSE(drag(0, {10.0f, 10.0f})) << "a drag with no current piece";
    EXPECT_FALSE(key(SDLK_h));
    // Nothing is taken during the intro, after the solve or while hidden.
    group->playing = false;
    EXPECT_FALSE(touch(0, true, centre({0, 0})));
    EXPECT_FALSE(key(SDLK_e));
    group->playing = true;
    group->hide();
    EXPECT_FALSE(touch(0, true, centre({0, 0})));
    group->show();
    group->puzzle_solved = true;
    EXPECT_FALSE(action("ui_accept"));
    EXPECT_EQ(group->current_puzzle_piece, nullptr);
}

TEST_F(PuzzleInputTest, DirectionsMoveTheHighlightFromTheHomeCell) {
    // The first direction, whichever it is, highlights the top-left piece and does not step.
    EXPECT_TRUE(key(SDLK_RIGHT));
    EXPECT_EQ(group->current_puzzle_piece, piece_on({0, 0}));
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(sounds.count("button_hover"), 1);
    // A key repeat is no fresh press: taken by nobody.
    EXPECT_FALSE(key(SDLK_RIGHT, true));
    EXPECT_EQ(group->current_puzzle_piece, piece_on({0, 0}));
    // The highlight stops at the edges and does not wrap: a second Right on (1, 0) stays there.
    // The key is still taken, but the hover count stays at 2, because the sound belongs to a
    // change of piece.
    const struct {
        int keycode;
        Vec2i cell;
        int hovers;  // sounds so far
    } steps[] = {{SDLK_RIGHT, {1, 0}, 2}, {SDLK_RIGHT, {1, 0}, 2}, {SDLK_DOWN, {1, 1}, 3},
                 {SDLK_DOWN, {1, 1}, 3},  {SDLK_LEFT, {0, 1}, 4},  {SDLK_UP, {0, 0}, 5},
                 {SDLK_UP, {0, 0}, 5}};
    for (const auto& s : steps) {
        EXPECT_TRUE(key(s.keycode));
        EXPECT_EQ(group->current_puzzle_piece, piece_on(s.cell)) << s.cell.x << "," << s.cell.y;
        EXPECT_TRUE(piece_on(s.cell)->highlighted);
        EXPECT_EQ(highlighted(), 1);
        EXPECT_EQ(sounds.count("button_hover"), s.hovers);
    }
}

TEST_F(PuzzleInputTest, TwoHighlightsAreReportedAndTheFirstIsTaken) {
    // The first is meant by place in the list, not on the board: piece 3 lies on (0, 0), yet piece
    // 2 is taken.
    piece(2)->set_highlight(true);
    piece(3)->set_highlight(true);
    eng::LogCapture log;
    EXPECT_TRUE(action("ui_down"));
    EXPECT_EQ(log.count("More than one puzzle piece is highlighted"), 1);
    // Piece 2 lies on (0, 1): down goes off the board, so nothing moves.
    EXPECT_EQ(group->current_puzzle_piece, piece(2));
    // A step that leaves the board does not tidy up, so both highlights remain. The next step that
    // succeeds clears them and leaves one.
    EXPECT_EQ(highlighted(), 2);
    EXPECT_TRUE(action("ui_right"));
    EXPECT_EQ(group->current_puzzle_piece, piece_on({1, 1}));
    EXPECT_EQ(highlighted(), 1);
}

TEST_F(PuzzleInputTest, AcceptLiftsDirectionsCarryAndAcceptDropsWithASwap) {
    EXPECT_TRUE(action("ui_accept")) << "no current piece: taken, nothing happens";
    EXPECT_EQ(lifted(), 0);
    key(SDLK_DOWN);  // highlights (0, 0)
    game::PuzzleGamePiece* carried = piece_on({0, 0});
    game::PuzzleGamePiece* other = piece_on({1, 0});
    EXPECT_TRUE(key(SDLK_RETURN));
    EXPECT_TRUE(carried->dragging);
    sounds.played.clear();
    key(SDLK_UP);  // off the board: nothing
    key(SDLK_RIGHT);
    settle(0.3);
    // While a piece is carried, dragged_pos tells which cell it is over. The exchange in
    // current_pos_rot is checked after the second accept, which ends the carry.
    EXPECT_EQ(carried->dragged_pos, Vec2i(1, 0));
    EXPECT_EQ(carried->position(), centre({1, 0}));
    key(SDLK_RIGHT);  // off the board
    EXPECT_EQ(carried->dragged_pos, Vec2i(1, 0));
    EXPECT_TRUE(sounds.played.empty()) << "carrying is silent";
    EXPECT_TRUE(action("ui_accept"));
    EXPECT_FALSE(carried->dragging);
    EXPECT_EQ(carried->current_pos_rot->v, Vec2i(1, 0));
    EXPECT_EQ(other->current_pos_rot->v, Vec2i(0, 0));
    EXPECT_EQ(sounds.count("slow_swish"), 1);
    EXPECT_TRUE(group->moved_any_pieces);
}

// This differs from the finger, whose drop on the same cell leaves moved_any_pieces false. No
// swish is heard, as no two pieces change places.
TEST_F(PuzzleInputTest, AControllerDropOnItsOwnCellStillCountsAsAMove) {
    key(SDLK_DOWN);
    action("ui_accept");
    action("ui_accept");
    EXPECT_EQ(lifted(), 0);
    EXPECT_TRUE(group->moved_any_pieces);
    EXPECT_EQ(sounds.count("slow_swish"), 0);
}

// The carried piece goes from (0, 0) to (0, 1) and is put down there before the new one is lifted,
// so lifted() is 1 and not 2. The piece on (1, 0) has no part in that exchange, so looking it up
// by cell still finds the pressed one.
TEST_F(PuzzleInputTest, AFingerPressPutsDownThePieceTheControllerCarries) {
    key(SDLK_DOWN);
    action("ui_accept");
    game::PuzzleGamePiece* carried = piece_on({0, 0});
    key(SDLK_DOWN);
    settle(0.3);
    // The finger presses another piece: the carried one is put down on the cell it was carried to first.
    touch(0, true, centre({1, 0}));
    EXPECT_FALSE(carried->dragging);
    EXPECT_EQ(carried->current_pos_rot->v, Vec2i(0, 1));
    EXPECT_EQ(lifted(), 1);
    EXPECT_EQ(group->current_puzzle_piece, piece_on({1, 0}));
    touch(0, false, centre({1, 0}));
    settle();
    EXPECT_EQ(lifted(), 0) << "no piece stays lifted";
    EXPECT_EQ(carried->position(), centre({0, 1}));
}

}  // namespace
