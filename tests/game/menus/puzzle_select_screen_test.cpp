// The replay select in the running game: Replay on the title once a puzzle has unlocked a patchwork, the
// sizes a stored hardest side opens, and a size chosen by the keys alone opening its replay.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/ui/button.h"
#include "game/menus/group_puzzle_select_controller.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using PuzzleSelectScreen = test::RunningGameScreen;

TEST_F(PuzzleSelectScreen, ReplayOpensTheSizesAndASizeOpensItsReplay) {
    eng::LogCapture log(false);
    // A player who has solved the goat's puzzle and replays of side 3.
    progress().puzzles_unlocked = {"goat"};
    game::SaveData::get()->data->hardest_puzzle_completed = 3;
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    ASSERT_TRUE(title()->button_replay_puzzle->is_visible_in_tree());

    click(*title()->button_replay_puzzle);
    auto* select = dynamic_cast<game::GroupPuzzleSelectController*>(flow_->group_puzzle_select.get());
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(run_until([&] { return select->button_ok->is_visible_in_tree(); }, 1.0));
    run(0.6);
    EXPECT_FALSE(title()->button_play->is_visible_in_tree());
    int shown = 0;
    for (eng::Button* b : select->button_puzzle) shown += b->is_visible_in_tree() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(select->button_puzzle[0]->has_focus());
    EXPECT_EQ(select->button_puzzle[2]->text(), "16 pieces");
    frame("replay_select");

    // OK by the back key returns to the title; Replay again, then the keys choose 9 pieces.
    key(SDLK_ESCAPE);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 3.0));
    EXPECT_FALSE(select->is_visible());
    click(*title()->button_replay_puzzle);
    ASSERT_TRUE(run_until([&] { return select->button_puzzle[0]->has_focus(); }, 1.0));
    key(SDLK_RIGHT);
    ASSERT_TRUE(select->button_puzzle[1]->has_focus());
    key(SDLK_RETURN);
    EXPECT_EQ(progress().puzzle_game_patchwork, "goat");
    EXPECT_EQ(progress().puzzle_game_pieces, 9);
    auto* puzzle = dynamic_cast<game::GroupPuzzleGameController*>(flow_->group_puzzle_game.get());
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(
        run_until([&] { return puzzle->button_back && puzzle->button_back->is_visible_in_tree(); }, 8.0));
    EXPECT_FALSE(select->is_visible());
    EXPECT_TRUE(puzzle->replay);
    EXPECT_EQ(puzzle->puzzle_patchwork_name, "goat");
    EXPECT_EQ(puzzle->dim, 3);
    run(0.5);
    frame("replay_of_nine_pieces");

    for (const auto& line : log.lines()) EXPECT_EQ(line.find("MAJOR ERROR"), std::string::npos) << line;
}

}  // namespace
