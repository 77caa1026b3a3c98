// The replay size select: which sizes a stored hardest grid side opens, the draw of the picture among the
// patchworks that puzzles unlocked, and where its presses lead.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/group_puzzle_select_controller.h"
#include "game/menus/group_puzzle_select_scene.h"
#include "tests/game/services/frame_harness.h"

namespace {

// Puts the size select into a running frame with a random source that the tests can script, then
// checks the sizes shown and what a press leaves behind. A press draws an entry of
// puzzles_unlocked, writes the picture and the piece count into the progress and asks for the jump
// to the puzzle. The tests therefore set the progress or the save first, clear the recorded calls,
// press, and read both back.
struct GroupPuzzleSelectTest : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    game::GroupPuzzleSelectController* select = nullptr;
    // The select gets a pointer to this source, so values scripted here decide its next draws. The
    // fixed seed keeps unscripted draws repeatable.
    eng::RandomSource random{1};

    void SetUp() override {
        select = static_cast<game::GroupPuzzleSelectController*>(
            frame.tree->root()->add_child(game::GroupPuzzleSelectScene::build()));
        select->set_random(&random);
        frame.tree->step();
        frame.calls.clear();
    }
    // Counts the visible size buttons without telling which they are; the size test also checks
    // that they are the first ones.
    int shown() const {
        int n = 0;
        for (eng::Button* b : select->button_puzzle) n += b->is_visible() ? 1 : 0;
        return n;
    }
};

TEST_F(GroupPuzzleSelectTest, SizesShownFollowTheHardestReplaySolved) {
    // The squares of the sides 2 to 6. Position i holds side i + 2, which is why a solved side
    // opens the next larger size.
    ASSERT_EQ(select->button_puzzle_pieces, (std::vector<int>{4, 9, 16, 25, 36}));
    EXPECT_EQ(shown(), 0) << "every size starts hidden";
    EXPECT_FALSE(select->is_visible());
    const struct {
        int hardest;
        // The number shown is the stored value held between 1 and the five sizes. A stored 3 shows
        // 4, 9 and 16 pieces, one side beyond the one solved; -7 and 0 still show the smallest,
        // and 99 shows all five.
        int shown;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {99, 5}, {-7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hardest);
        // Written past the save's own check, as a save from elsewhere might hold it.
        frame.save->data->hardest_puzzle_completed = c.hardest;
        select->show_group();
        EXPECT_TRUE(select->is_visible());
        EXPECT_TRUE(select->button_ok->is_visible());
        EXPECT_TRUE(select->text_puzzle_size->is_visible());
        EXPECT_EQ(shown(), c.shown);
        // The open sizes have to run from the smallest upwards without a gap, which the count
        // alone would not show.
        for (int i = 0; i < c.shown; ++i) EXPECT_TRUE(select->button_puzzle[i]->is_visible()) << i;
        EXPECT_EQ(select->button_puzzle[0]->text(), "4 pieces");
        EXPECT_TRUE(select->button_puzzle[0]->has_focus());
        select->hide_group();
        EXPECT_EQ(shown(), 0);
        EXPECT_FALSE(select->button_ok->is_visible());
        EXPECT_FALSE(select->is_visible());
    }
    // The lower bound wins over the number of sizes: with none at all the answer is still 1.
    EXPECT_EQ(game::GroupPuzzleSelectController::sizes_open(3, 0), 1) << "a scene without sizes asks for one";
}

TEST_F(GroupPuzzleSelectTest, ASizeReplaysAPatchworkDrawnAmongThoseAPuzzleUnlocked) {
    game::SaveDataExpansion& progress = frame.progress();
    progress.puzzles_unlocked = {"goat", "camel", "final"};
    const struct {
        uint32_t draw;
        int pieces;
        // The draw wraps around the three entries: 4 leaves 1 and gives "camel", 6 leaves 0 and
        // gives "goat".
        const char* patchwork;
    } cases[] = {{0, 4, "goat"}, {1, 9, "camel"}, {2, 16, "final"}, {4, 36, "camel"}, {6, 4, "goat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        random.script_ints({c.draw});
        frame.calls.clear();
        select->_on_puzzle_button_pressed(c.pieces);
        EXPECT_EQ(progress.puzzle_game_patchwork, c.patchwork);
        EXPECT_EQ(progress.puzzle_game_pieces, c.pieces);
        // The recorded jump is the same in each case; the picture and the size differ in the
        // progress alone.
        EXPECT_EQ(frame.calls, (test::Calls{"jump_to_puzzle_game(GroupPuzzleSelect,,-1)"}));
    }
    // With one entry every press replays it.
    progress.puzzles_unlocked = {"owl"};
    // Nothing is scripted for these presses, so the source draws freely, and each draw has to land
    // on the one entry.
    for (int press = 0; press < 3; ++press) {
        select->_on_puzzle_button_pressed(9);
        EXPECT_EQ(progress.puzzle_game_patchwork, "owl");
    }
}

TEST_F(GroupPuzzleSelectTest, NoPressWhileNoPuzzleHasUnlockedAPatchwork) {
    game::SaveDataExpansion& progress = frame.progress();
    progress.puzzles_unlocked.clear();
    // Values from an earlier replay are put in place, so that a press which wrote anything before
    // noticing the empty list would show.
    progress.puzzle_game_patchwork = "goat";
    progress.puzzle_game_pieces = 4;
    eng::LogCapture log;
    select->show_group();
    select->button_puzzle[0]->press();
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(progress.puzzle_game_patchwork, "goat");
    EXPECT_EQ(progress.puzzle_game_pieces, 4);
    EXPECT_EQ(random.scripted_left(), 0u);
}

TEST_F(GroupPuzzleSelectTest, TheButtonsPassTheirSizesAndOkGoesBack) {
    frame.progress().puzzles_unlocked = {"goat"};
    // A stored 5 opens all five sizes, so each button is on screen when it is pressed.
    frame.save->data->hardest_puzzle_completed = 5;
    select->show_group();
    for (size_t i = 0; i < select->button_puzzle.size(); ++i) {
        frame.calls.clear();
        // Presses the real button instead of calling the handler, which proves that button i is
        // wired to the size at the same index. With one patchwork unlocked the draw has no part in
        // it.
        select->button_puzzle[i]->press();
        EXPECT_EQ(frame.progress().puzzle_game_pieces, select->button_puzzle_pieces[i]);
        EXPECT_EQ(frame.calls, (test::Calls{"jump_to_puzzle_game(GroupPuzzleSelect,,-1)"}));
    }
    frame.calls.clear();
    select->button_ok->press();
    EXPECT_EQ(frame.calls, (test::Calls{"jump_to_title(GroupPuzzleSelect)"}));
}

}  // namespace
