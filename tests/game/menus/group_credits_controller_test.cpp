// The credits as the flow controller drives them: the backdrop, then the lines, then the sparkles and OK;
// the close in reverse, with the group itself going 3 s later unless the credits have opened again.
#include "game/menus/group_credits_controller.h"

#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/menus/group_credits_scene.h"
#include "game/widgets/black_background.h"
#include "game/widgets/slide_container.h"
#include "tests/game/services/frame_harness.h"

namespace {

// Opens and closes the credits as tasks that wait on the tree's clock, and checks what is on
// screen between their stages. A task runs only while the tree is stepped, so the helpers step
// until it is done, and tests that look at a stage halfway hold the task themselves. A finished
// close leaves the group visible for 3 s more, a delay that outlives the task and that reopening
// has to cancel. Times are compared within a few frames, because waits end on frame boundaries.
constexpr double FRAME = 1.0 / 60;

struct GroupCreditsFixture : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<test::RunningFrame> frame;
    game::GroupCreditsController* credits = nullptr;

    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        frame = std::make_unique<test::RunningFrame>();
        auto* scene = frame->tree->root()->find("GameScene");
        credits =
            static_cast<game::GroupCreditsController*>(scene->add_child(game::GroupCreditsScene::build()));
        // Lets the game's own start play out and leaves the clock at 6.0 s, the figure the opening
        // test subtracts. The calls logged on the way are then dropped.
        frame->tree->run_for(6.0);
        frame->calls.clear();
    }
    void TearDown() override { eng::TextureCache::clear(); }

    // Returns with the credits fully open; the limit of 6 s makes a stuck opening fail instead of
    // hanging.
    eng::Task open() {
        eng::Task show = credits->show_group();
        EXPECT_TRUE(frame->tree->run_until([&] { return show.done(); }, 6.0));
        return show;
    }
    // Returns when the backdrop has closed, which is before the group itself hides.
    eng::Task close() {
        eng::Task hide = credits->hide_group();
        EXPECT_TRUE(frame->tree->run_until([&] { return hide.done(); }, 3.0));
        return hide;
    }
    // The backdrop's opening, then every line sliding on 0.3 s after the one before.
    double opening_seconds() const {
        const auto lines = static_cast<double>(game::GroupCreditsScene::lines().size());
        // The last line starts 0.3 s x (lines - 1) after the first and takes 0.5 s to arrive: ten
        // lines would need 2.7 + 0.5 = 3.2 s after the backdrop.
        return credits->credits_background->animation_duration + 0.3 * (lines - 1) + 0.5;
    }
};

TEST_F(GroupCreditsFixture, StartsHiddenAndOpensBackdropFirstThenLinesThenSparklesAndOk) {
    EXPECT_FALSE(credits->is_visible());
    EXPECT_FALSE(credits->ui->is_visible());

    eng::Task show = credits->show_group();
    // No step has run yet, so show_group must show the group before its first wait.
    EXPECT_TRUE(credits->is_visible());
    EXPECT_TRUE(credits->ui->is_visible());
    EXPECT_FALSE(credits->slide_vbox_container->is_visible()) << "the lines wait for the backdrop";
    // Two frames past the backdrop's end, when the lines have begun but OK and the sparkles still
    // have to wait for the last of them.
    frame->tree->run_for(credits->credits_background->animation_duration + 2 * FRAME);
    EXPECT_TRUE(credits->slide_vbox_container->is_visible());
    EXPECT_FALSE(credits->button_ok->is_visible());
    EXPECT_FALSE(credits->puzzle_completion_particle->is_emitting());
    ASSERT_TRUE(frame->tree->run_until([&] { return show.done(); }, 4.0));
    EXPECT_NEAR(frame->tree->time() - 6.0, opening_seconds(), 3 * FRAME);
    EXPECT_TRUE(credits->puzzle_completion_particle->is_visible());
    EXPECT_TRUE(credits->puzzle_completion_particle->is_emitting());
    EXPECT_TRUE(credits->button_ok->is_visible());
    EXPECT_EQ(eng::Gui::global().focus_owner(), credits->button_ok);
}

TEST_F(GroupCreditsFixture, ClosingFinishesWithTheBackdropAndTheGroupGoesThreeSecondsLater) {
    open();
    const double start = frame->tree->time();
    eng::Task hide = credits->hide_group();
    EXPECT_FALSE(credits->button_ok->is_visible());
    EXPECT_FALSE(credits->puzzle_completion_particle->is_emitting());
    ASSERT_TRUE(frame->tree->run_until([&] { return hide.done(); }, 3.0));
    // The backdrop starts to close 0.375 s after the call, and the task ends with it.
    EXPECT_NEAR(frame->tree->time() - start, 0.375 + credits->credits_background->animation_duration,
                3 * FRAME);
    EXPECT_FALSE(credits->ui->is_visible());
    EXPECT_FALSE(credits->credits_background->is_visible());
    EXPECT_TRUE(credits->is_visible()) << "the sparkles in flight drift on";
    EXPECT_TRUE(credits->puzzle_completion_particle->is_visible());
    // Stops two frames short of the 3 s; the three frames after it cross the mark, so the hide is
    // pinned to within a few frames from both sides.
    frame->tree->run_for(3.0 - 2 * FRAME);
    EXPECT_TRUE(credits->is_visible());
    frame->tree->run_for(3 * FRAME);
    EXPECT_FALSE(credits->is_visible());
    EXPECT_FALSE(credits->puzzle_completion_particle->is_visible());
}

// The first close has a hide pending when the credits open again, and that hide must not strike
// the new opening. The cases reopen at the start of the 3 s, in the middle, and 0.1 s before the
// end.
TEST_F(GroupCreditsFixture, CreditsOpenedAgainWithinTheDelayStayOnScreen) {
    const struct {
        const char* what;
        double reopen_after;
    } cases[] = {{"at once", 0.0}, {"a second later", 1.0}, {"just before the hide", 2.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        close();
        frame->tree->run_for(c.reopen_after);
        open();
        // Runs well past the moment the first close would have hidden the group, even when
        // reopened at once.
        frame->tree->run_for(4.0);
        EXPECT_TRUE(credits->is_visible());
        EXPECT_TRUE(credits->ui->is_visible());
        EXPECT_TRUE(credits->puzzle_completion_particle->is_visible());
        EXPECT_TRUE(credits->button_ok->is_visible());
        // The second close hides them as the first would have.
        close();
        // One frame over the delay. The group ends hidden here, so the next case starts from
        // closed credits.
        frame->tree->run_for(3.0 + FRAME);
        EXPECT_FALSE(credits->is_visible());
    }
}

TEST_F(GroupCreditsFixture, CreditsWithoutSparklesOpenAndClose) {
    // The emitter is optional: opening, closing and the delayed hide all have to check for null
    // before using it.
    credits->puzzle_completion_particle = nullptr;
    open();
    EXPECT_TRUE(credits->button_ok->is_visible());
    close();
    frame->tree->run_for(3.0 + FRAME);
    EXPECT_FALSE(credits->is_visible());
}

TEST_F(GroupCreditsFixture, OkLeadsBackToTheTitle) {
    open();
    credits->button_ok->press();
    // Compares the whole log, so the press has to make this one flow call and no other.
    EXPECT_EQ(frame->calls, (test::Calls{"jump_to_title(GroupCredits)"}));
}

TEST(GroupCreditsMainScene, CreditsRunByThemselvesOpenAtOnce) {
    test::FrameEnvironment environment;
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* credits =
        static_cast<game::GroupCreditsController*>(tree.root()->add_child(game::GroupCreditsScene::build()));
    // There is no game scene or flow controller in this tree, so being ready is what opens the
    // credits, without a call to show_group.
    tree.mark_ready();
    EXPECT_TRUE(credits->is_visible());
    tree.run_for(5.0);
    EXPECT_TRUE(credits->button_ok->is_visible());
    // The credits leave the tree before the texture cache is cleared, the same order GameRun keeps
    // in its teardown.
    tree.root()->remove_child(credits);
    eng::TextureCache::clear();
}

}  // namespace
