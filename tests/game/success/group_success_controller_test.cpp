/*
 * Plays the success screen through in a running frame: play() writes the figures of a finished
 * game into the progress, score() runs the show until OK appears, and the tests then read labels,
 * pieces, achievements, the save file and the recorded jumps. Collecting and hiding are further
 * tasks that need the tree to run. The scene is built on the shipped content, so the costs and the
 * unlock order come from there.
 */
#include "game/success/group_success_controller.h"

#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/data/random_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/success/group_success_scene.h"
#include "game/success/success_puzzle_piece.h"
#include "tests/game/services/frame_harness.h"

namespace {

struct GroupSuccessFixture : ::testing::Test {
    test::FrameEnvironment environment;
    // Held by pointer because it may be created only after SetUp has set the content root; a plain
    // member would be built too early.
    std::unique_ptr<test::RunningFrame> frame;
    game::GroupSuccessController* success = nullptr;
    eng::RandomSource random{3};

    void SetUp() override {
        // The shipped achievement table, so every achievement a play can earn exists.
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        frame = std::make_unique<test::RunningFrame>();
        success = static_cast<game::GroupSuccessController*>(
            frame->tree->root()->add_child(game::GroupSuccessScene::build()));
        // A fixed seed makes the scoring draws the same on every run.
        success->set_random(&random);
        // Tests begin on a settled screen: six seconds of frames pass, and the calls recorded
        // meanwhile are dropped.
        frame->tree->run_for(6.0);
        frame->calls.clear();
    }
    void TearDown() override { eng::TextureCache::clear(); }

    game::SaveDataExpansion& progress() { return frame->progress(); }
    game::SaveDataBase& save() { return *frame->save->data; }
    // A finished play of 10 objects in `seconds` with `hints` and `mistakes`.
    void play(double seconds, int hints, int mistakes, game::GameMode mode = game::GameMode::REGULAR) {
        // With 10 objects and no hints the seconds divided by 10 decide the award, so 200 s is 20
        // s each and excellent.
        progress().game_time_taken = seconds;
        progress().game_hint_time = 0.0;
        progress().game_hints_used = hints;
        progress().game_mistakes_made = mistakes;
        progress().game_objects_found = 10;
        progress().game_mode = mode;
    }
    // Runs show_group through; false when OK did not come.
    bool score() {
        // The show runs over many frames, so the tree is stepped until it ends or ten seconds have
        // passed.
        eng::Task show = success->show_group();
        return frame->tree->run_until([&] { return show.done(); }, 10.0) &&
               success->button_ok->is_visible_in_tree();
    }
    std::string label(int i) const { return success->success_label[i]->text(); }
    int achievement(const char* id) const { return frame->save->get_achievement_progress(id); }
};

TEST_F(GroupSuccessFixture, AnExcellentPlayWinsAPieceCountsItsAchievementsAndSaves) {
    // With the tutorial over, the win has to come from the excellent award alone.
    save().tutorial_countdown = 0;
    play(200.0, 0, 0);
    // Taken as a baseline, since only the increase through this play matters.
    const int misses_before = achievement("no_misses");
    ASSERT_TRUE(score());
    EXPECT_EQ(label(0), "TIME_TAKEN");
    EXPECT_EQ(label(1), "3:20");
    EXPECT_EQ(label(2), "OBJECTS_FOUND");
    EXPECT_EQ(label(3), "10");
    EXPECT_EQ(label(4), "AWARD_EXCELLENT");
    EXPECT_TRUE(progress().game_win_puzzle);
    EXPECT_EQ(progress().puzzle_pieces, 1);
    EXPECT_TRUE(success->you_won_nodes.front()->is_visible());
    EXPECT_TRUE(success->success_puzzle_piece->is_visible());
    EXPECT_TRUE(success->puzzle_completion_particle->is_emitting());
    EXPECT_EQ(achievement("no_hints_excellent"), 1);
    EXPECT_EQ(achievement("no_misses"), misses_before + 1);
    // The one save of the play holds the piece.
    auto stored = frame->save->_load_save_data(frame->save->save_file_path);
    ASSERT_TRUE(stored);
    // Read back from disk: had the save come before the piece was added, it would hold 0.
    EXPECT_EQ(stored->get_expansion()->puzzle_pieces, 1);
}

// Fifteen mistakes normally win nothing, but a running tutorial wins regardless and goes from 2 to
// 1. The award stays OK, and the mistakes take the place of the found objects as the figure shown.
TEST_F(GroupSuccessFixture, TheTutorialWinsFromFifteenMistakesAndCountsDown) {
    save().tutorial_countdown = 2;
    play(100.0, 0, 15);
    ASSERT_TRUE(score());
    EXPECT_EQ(label(2), "MISTAKES_MADE");
    EXPECT_EQ(label(3), "15");
    EXPECT_EQ(label(4), "AWARD_OK");
    EXPECT_TRUE(progress().game_win_puzzle);
    EXPECT_TRUE(success->you_won_nodes.front()->is_visible());
    EXPECT_EQ(save().tutorial_countdown, 1);
}

// The win itself still happens at the cap; only the count stays put.
TEST_F(GroupSuccessFixture, PiecesStopAtNinetyNine) {
    save().tutorial_countdown = 1;
    progress().puzzle_pieces = 99;
    play(100.0, 0, 0);
    ASSERT_TRUE(score());
    EXPECT_TRUE(success->success_puzzle_piece->is_visible()) << "the piece still pops";
    EXPECT_EQ(progress().puzzle_pieces, 99);
}

TEST_F(GroupSuccessFixture, ACompletedGameNeverWinsAndKeepsPlaying) {
    // Unlocking every entry of the order is what makes the game count as complete.
    for (const auto& entry : frame->flow->get_patchwork_unlock_order("zandrel")->patchwork_unlock_order)
        progress().patchworks_unlocked.push_back(entry->patchwork_name);
    // A tutorial countdown would otherwise guarantee a win, so this shows that completion outranks
    // it.
    save().tutorial_countdown = 3;
    play(100.0, 0, 0, game::GameMode::SPEED);
    ASSERT_TRUE(score());
    EXPECT_FALSE(progress().game_win_puzzle);
    EXPECT_FALSE(success->you_won_nodes.front()->is_visible());
    EXPECT_EQ(achievement("keep_playing"), 1);
    EXPECT_EQ(achievement("speed_stage"), 10);
    EXPECT_EQ(save().tutorial_countdown, 3) << "only a won piece counts the tutorial down";
    // Nothing to collect, and OK leads to the next play.
    EXPECT_TRUE(success->collect_puzzle().done());
    // The handler is called directly, without a click on the button.
    success->_on_pressed_ok();
    EXPECT_EQ(frame->calls.back(), "jump_to_game(GroupSuccess,)");
    EXPECT_FALSE(success->button_ok->is_visible());
}

// The next patchwork costs 4 pieces here, so 3 lead to another game and 4 to the puzzle. No score
// is run first: the handler decides from the held pieces alone.
TEST_F(GroupSuccessFixture, OkLeadsToThePuzzleOnceThePiecesCoverTheNextCost) {
    const struct {
        int held;
        const char* jump;
    } cases[] = {{3, "jump_to_game(GroupSuccess,)"}, {4, "jump_to_puzzle_game(GroupSuccess,,-1)"}};
    for (const auto& c : cases) {
        progress().puzzle_pieces = c.held;
        // Emptied for each row, so the comparison also proves that OK makes exactly one jump.
        frame->calls.clear();
        success->_on_pressed_ok();
        EXPECT_EQ(frame->calls, (test::Calls{c.jump}));
    }
}

TEST_F(GroupSuccessFixture, CollectingFliesThePieceInThenTheScreenClosesAndHidesLater) {
    save().tutorial_countdown = 1;
    play(100.0, 0, 0);
    ASSERT_TRUE(score());
    eng::Task collect = success->collect_puzzle();
    EXPECT_TRUE(collect.pending());
    // Two frames on top of the flight time leave room for its start and its end to fall on whole
    // frames.
    frame->tree->run_for(game::SuccessPuzzlePiece::FLIGHT_SECONDS + 2.0 / 60);
    EXPECT_TRUE(collect.done());
    EXPECT_FALSE(success->success_puzzle_piece->is_visible());

    // The close has two stages. The button and the emission stop at once and the task ends when
    // the UI is gone, but the screen itself stays visible until a later hide that the task does
    // not wait for.
    eng::Task hide = success->hide_group();
    EXPECT_FALSE(success->button_ok->is_visible());
    EXPECT_FALSE(success->puzzle_completion_particle->is_emitting());
    ASSERT_TRUE(frame->tree->run_until([&] { return hide.done(); }, 3.0));
    EXPECT_FALSE(success->ui->is_visible());
    EXPECT_TRUE(success->is_visible()) << "the particles fade out for 3 s more";
    frame->tree->run_for(3.0 + 1.0 / 60);
    EXPECT_FALSE(success->is_visible());
    EXPECT_FALSE(success->puzzle_completion_particle->is_visible());
}

// The hide left over from one close must not take away a screen that has been opened again.
TEST_F(GroupSuccessFixture, AScreenOpenedAgainWithinTheDelayStays) {
    play(100.0, 0, 0);
    ASSERT_TRUE(score());
    eng::Task hide = success->hide_group();
    ASSERT_TRUE(frame->tree->run_until([&] { return hide.done(); }, 3.0));
    // One of the three seconds passes, so the first close's hide is still due when the next score
    // starts.
    frame->tree->run_for(1.0);
    // The next play's score comes up while the first close's hide is still pending.
    play(100.0, 0, 0);
    ASSERT_TRUE(score());
    // However long the score took, the first close's hide would have fallen due by now.
    frame->tree->run_for(3.0);
    EXPECT_TRUE(success->is_visible());
    EXPECT_TRUE(success->ui->is_visible());
    // Its own close hides it as usual.
    hide = success->hide_group();
    ASSERT_TRUE(frame->tree->run_until([&] { return hide.done(); }, 3.0));
    frame->tree->run_for(3.0 + 1.0 / 60);
    EXPECT_FALSE(success->is_visible());
}

}  // namespace
