// The achievement pop-up on a fixed clock: queued ids one after another, ids the table lacks skipped, the
// spin, hold and fade through a pause of the game, and the debug test button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/base_button.h"
#include "engine/ui/texture_rect.h"
#include "game/widgets/button_minimum.h"
#include "tests/game/menus/achievements_fixture.h"

namespace {

using test::AchievementsFixture;

// Steps a whole game by a manual clock, queues achievement ids through the flow controller and
// checks the pop-up by what it leaves behind: the recorded sound times, the icon's scale, rotation
// and alpha, and its queue and ready flag. One pop-up lasts 5.8 s, of which the first 1.8 s, from
// the spin sound to the crash, are the spin; the hold and the fade share the other 4 s. The last
// test stands outside the fixture and builds the pop-up in a bare tree of its own, since it needs
// the build kind set before the scene is built.
class GroupAchievementPop : public AchievementsFixture {
  protected:
    static void expect_times(const std::vector<double>& got, const std::vector<double>& want) {
        // A failed size check leaves this helper alone, not the calling test, and keeps got[i]
        // within range.
        ASSERT_EQ(got.size(), want.size());
        // Each pop-up starts in the first frame after the last one ended.
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 2.5 * FRAME) << i;
    }
};

TEST_F(GroupAchievementPop, QueuedIdsShowOneAfterAnotherAndUnknownOnesAreSkipped) {
    eng::LogCapture log;
    // Sound times are on the tree's clock, so the moment of queueing is taken off them below.
    const double start = tree_.time();
    for (const char* id : {"no_misses", "4PiecePuzzle", "no_hints_excellent", "4_piece_puzzle"})
        flow_->pop_achievement(id);
    // Three known ids need 3 x 5.8 = 17.4 s, so the last one has finished by now.
    run(20.0);
    std::vector<double> spins = sounds_.times_of("spin");
    std::vector<double> crashes = sounds_.times_of("crash");
    for (double& t : spins) t -= start;
    for (double& t : crashes) t -= start;
    expect_times(spins, {0.0, 5.8, 11.6});
    expect_times(crashes, {1.8, 7.6, 13.4});
    EXPECT_TRUE(pop()->achievement_queue.empty());
    EXPECT_TRUE(pop()->ready_to_show);
    EXPECT_FALSE(pop()->achievement_texture->is_visible());
    EXPECT_FALSE(pop()->achievement_particle->is_visible());
    int skipped = 0;
    // The comparison adds 1 for a line that names the bad id, so a second warning about it would
    // fail the test.
    for (const auto& line : log.lines()) skipped += line.find("'4PiecePuzzle'") != std::string::npos;
    EXPECT_EQ(skipped, 1);
}

TEST_F(GroupAchievementPop, TheIconSpinsInUprightThenHoldsAndFades) {
    game::GroupAchievementPopController* p = pop();
    flow_->pop_achievement("no_misses");
    step();
    eng::TextureRect* icon = p->achievement_texture;
    ASSERT_TRUE(icon->is_visible());
    EXPECT_FALSE(p->ready_to_show);
    EXPECT_EQ(icon->texture(), eng::TextureCache::load(info("no_misses")->texture));
    EXPECT_LT(icon->scale().x, 0.1f);
    // Rotation is in radians: four and a half turns are about 28.3, so beyond -20 more than three
    // turns remain.
    EXPECT_LT(icon->rotation(), -20.0f) << "most of four and a half turns still to go";
    run(0.9);
    EXPECT_GT(icon->scale().x, 0.5f);
    EXPECT_LT(icon->scale().x, 1.0f);
    run(1.0);
    EXPECT_EQ(icon->scale(), eng::Vec2(1.0f));
    EXPECT_FLOAT_EQ(icon->rotation(), 0.0f);
    EXPECT_TRUE(p->achievement_particle->is_emitting());
    EXPECT_EQ(icon->modulate().a, 1.0f);
    // About 4.9 s in, which falls inside the fade that ends at 5.8 s.
    run(3.0);
    EXPECT_GT(icon->modulate().a, 0.0f);
    EXPECT_LT(icon->modulate().a, 1.0f) << "fading";
    run(1.0);
    EXPECT_FALSE(icon->is_visible());
    EXPECT_TRUE(p->ready_to_show);
}

TEST_F(GroupAchievementPop, DuringAPauseTheSpinAndFadeStandStillButTheHoldRunsOn) {
    game::GroupAchievementPopController* p = pop();
    const double start = tree_.time();
    flow_->pop_achievement("no_misses");
    run(1.0);
    const float scale = p->achievement_texture->scale().x;
    tree_.set_paused(true);
    run(1.0);
    EXPECT_EQ(p->achievement_texture->scale().x, scale) << "the spin stands still";
    tree_.set_paused(false);
    run(1.0);  // the spin ends at 2.8 s
    ASSERT_EQ(sounds_.times_of("crash").size(), 1u);
    // The tree's clock counts through the pause, so the crash comes at 1.8 s of spin plus 1 s of
    // pause.
    EXPECT_NEAR(sounds_.times_of("crash")[0] - start, 2.8, 2.5 * FRAME);

    // Paused through the whole hold: it ends on time all the same, and the fade waits for the game.
    tree_.set_paused(true);
    run(3.5);
    EXPECT_EQ(p->achievement_texture->modulate().a, 1.0f);
    tree_.set_paused(false);
    run(0.5);
    // Half a second is enough to get below 0.6 only if the hold ran out during the pause; a hold
    // that had stood still would leave the alpha at 1.
    EXPECT_LT(p->achievement_texture->modulate().a, 0.6f);
    run(0.6);
    EXPECT_TRUE(p->ready_to_show);
}

TEST_F(GroupAchievementPop, AnIdLeftFromAnotherTableIsDroppedWhenItsTurnComes) {
    eng::LogCapture log;
    flow_->pop_achievement("no_misses");
    // The same id may queue twice; the second waits behind the one on screen.
    flow_->pop_achievement("no_misses");
    step();
    // The expansion changes under the queue, as the debug switch does; this build has no table for it.
    save_->data->set_current_expansion("bormish");
    // Long enough for the first pop-up to end at 5.8 s and the second id to get its turn.
    run(6.0);
    EXPECT_EQ(sounds_.times_of("spin").size(), 1u);
    EXPECT_TRUE(pop()->achievement_queue.empty());
    EXPECT_TRUE(pop()->ready_to_show);
    save_->data->set_current_expansion("zandrel");
}

TEST(GroupAchievementPopTestButton, OnlyDebugBuildsKeepItAndItQueuesAnAchievementOfTheTable) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug build" : "release build");
        // The override is global and has to be in place before build(); the reset after the loop
        // keeps it from later tests.
        eng::Os::set_debug_build_override(debug);
        eng::SceneTree tree(eng::TreeOptions{.manual_clock = true});
        auto* p = static_cast<game::GroupAchievementPopController*>(
            tree.root()->add_child(game::GroupAchievementPopScene::build()));
        tree.mark_ready();
        tree.step(0.1);
        EXPECT_EQ(p->find("TestButton") != nullptr, debug);
        EXPECT_EQ(p->test_button != nullptr, debug);
        if (p->test_button) {
            game::ButtonMinimum::of(*p->test_button)->pressed_mouse.emit();
            // No step runs between the press and this check, so the id is still waiting in the
            // queue.
            EXPECT_EQ(p->achievement_queue, (std::deque<std::string>{"4_piece_puzzle"}));
        }
    }
    eng::Os::set_debug_build_override(std::nullopt);
}

}  // namespace
