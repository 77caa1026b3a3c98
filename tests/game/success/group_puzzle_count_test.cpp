/*
 * Checks the counter of held puzzle pieces, first its text as a plain function, then the built
 * scene inside a running frame. The scene tests write the player's progress directly and then call
 * the counter, which reads it on a refresh or at the start of a show. Showing and hiding are tasks
 * that move on only while the tree runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/success/group_puzzle_count_controller.h"
#include "game/success/group_puzzle_count_scene.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::GroupPuzzleCountController;

// The held number is not capped at the cost, hence 12/9. Only the complete flag drops the cost: a
// cost of 0 alone still prints 0/0.
TEST(GroupPuzzleCountTest, CountText) {
    const struct {
        int held, cost;
        bool complete;
        const char* text;
    } cases[] = {{0, 4, false, "0/4"},     {3, 9, false, "3/9"}, {12, 9, false, "12/9"},
                 {99, 64, false, "99/64"}, {7, 0, true, "7"},    {0, 0, false, "0/0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GroupPuzzleCountController::count_text(c.held, c.cost, c.complete), c.text);
    }
}

struct GroupPuzzleCountFixture : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    // Owned by the frame's tree, like every node added to it.
    GroupPuzzleCountController* counter = nullptr;

    void SetUp() override {
        // The cast relies on the built scene having the controller as its root node.
        counter = static_cast<GroupPuzzleCountController*>(
            frame.tree->root()->add_child(game::GroupPuzzleCountScene::build()));
        frame.tree->step();
    }
    void run(double seconds) { frame.tree->run_for(seconds); }
    std::string text() const { return counter->puzzle_count_text->text(); }
};

// The cost shown belongs to the first patchwork in the unlock order that is not yet unlocked,
// whether or not the held pieces already cover it.
TEST_F(GroupPuzzleCountFixture, ShowsHeldPiecesAgainstTheNextCostUntilTheGameIsComplete) {
    const struct {
        std::vector<std::string> unlocked;
        int held;
        const char* text;
    } cases[] = {
        {{"a", "b"}, 2, "2/3"},                   // c costs 3
        {{"a", "b", "c"}, 5, "5/4"},              // d costs 4
        {{"a", "b", "c", "d"}, 8, "8/9"},         // final costs 9
        {{"a", "b", "c", "d", "final"}, 7, "7"},  // complete: the pieces alone
    };
    for (const auto& c : cases) {
        frame.progress().patchworks_unlocked = c.unlocked;
        frame.progress().puzzle_pieces = c.held;
        // Writing to the progress does not redraw the text, so each row asks for it.
        counter->update_puzzle_count();
        EXPECT_EQ(text(), c.text);
    }
}

TEST_F(GroupPuzzleCountFixture, GrowsInAndShrinksAwayOverAQuarterSecond) {
    frame.progress().puzzle_pieces = 1;
    eng::Task show = counter->show_group();
    EXPECT_TRUE(counter->is_visible());
    EXPECT_FALSE(counter->puzzle_count_text->is_visible()) << "the text comes after the growth";
    EXPECT_EQ(text(), "1/3");
    run(0.125);
    // In frames of 1/60 s, 0.125 s is 7.5 frames. Seven give a scale of about 0.448 and eight
    // about 0.552, so the tolerance covers either.
    EXPECT_NEAR(counter->puzzle_count_sprite->scale().x, 0.5f, 0.08f) << "half-way, on a sine curve";
    // One frame beyond the quarter second, so that rounding cannot leave the growth just short of
    // its end.
    run(0.125 + 1.0 / 60);
    EXPECT_TRUE(show.done());
    EXPECT_EQ(counter->puzzle_count_sprite->scale(), eng::Vec2(1.0f));
    EXPECT_TRUE(counter->puzzle_count_text->is_visible());

    // A second show changes nothing; a piece won meanwhile shows only after a refresh.
    frame.progress().puzzle_pieces = 2;
    // The task is done at once because the group is already shown, and that early return also
    // skips the refresh.
    EXPECT_TRUE(counter->show_group().done());
    EXPECT_EQ(text(), "1/3");

    eng::Task hide = counter->hide_group();
    EXPECT_FALSE(counter->puzzle_count_text->is_visible());
    run(0.25 + 1.0 / 60);
    EXPECT_TRUE(hide.done());
    EXPECT_FALSE(counter->is_visible());
    EXPECT_FALSE(counter->puzzle_count_sprite->is_visible());
    EXPECT_EQ(counter->puzzle_count_sprite->scale(), eng::Vec2(0.0f));
    EXPECT_TRUE(counter->hide_group().done()) << "nothing while hidden";
}

// The late show neither restarts the group nor cancels the hide. Half a second is enough for what
// remains: 0.15 s of growth and 0.25 s of shrinking.
TEST_F(GroupPuzzleCountFixture, AHideDuringTheGrowthEndsHidden) {
    eng::Task show = counter->show_group();
    run(0.1);
    eng::Task hide = counter->hide_group();
    eng::Task again = counter->show_group();
    EXPECT_TRUE(again.done()) << "shown from the first moment of the show to the last of the hide";
    run(0.5);
    EXPECT_TRUE(show.done() && hide.done());
    EXPECT_FALSE(counter->is_visible());
}

// With the whole order unlocked there is no next cost to count towards, so the show returns
// finished.
TEST_F(GroupPuzzleCountFixture, NeverShowsOnceTheGameIsComplete) {
    frame.progress().patchworks_unlocked = {"a", "b", "c", "d", "final"};
    EXPECT_TRUE(counter->show_group().done());
    EXPECT_FALSE(counter->is_visible());
}

// The tint follows the setting as soon as it is set: no show, refresh or frame comes between the
// setter and the check.
TEST_F(GroupPuzzleCountFixture, HighContrastTintsTheIconBlackEvenWhileHidden) {
    const eng::Color tint = game::GroupPuzzleCountScene::PUZZLE_COLOR;
    EXPECT_EQ(counter->puzzle_color, tint);
    frame.save->data->set_high_contrast_text(true);
    EXPECT_EQ(counter->puzzle_count_sprite->modulate(), eng::Color(0, 0, 0, 1));
    frame.save->data->set_high_contrast_text(false);
    EXPECT_EQ(counter->puzzle_count_sprite->modulate(), tint);
}

}  // namespace
