/*
 * Checks the title controller, first through its two static helpers and then on a whole title
 * scene built inside a running frame. The fixture adds the scene to the frame's tree, steps once
 * and clears the recorded calls. Tests then call the controller's methods and button handlers
 * directly, move time on with run(), and read the result from node state or from frame->calls,
 * which holds requested jumps and dialogs as text. Feature overrides, user arguments and the
 * default theme are global, so tests changing them reset them.
 */
#include "game/title/group_title_controller.h"

#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/core/notification.h"
#include "engine/platform/os.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "game/title/group_title_scene.h"
#include "game/title/title_background.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::GroupTitleController;

// The uncentred cases fit y = -1500 + top - 40 * bottom: 20 and 10 give -1500 + 20 - 400 = -1880,
// and 48 and 0 give -1452. A centred logo ignores both margins.
TEST(GroupTitleControllerTest, LogoPosition) {
    const struct {
        bool centered;
        int top, bottom;
        eng::Vec2 at;
    } cases[] = {{false, 0, 0, {0, -1500}},
                 {false, 20, 10, {0, -1880}},
                 {false, 48, 0, {0, -1452}},
                 {true, 20, 10, {0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GroupTitleController::logo_position(c.centered, c.top, c.bottom), c.at)
            << c.centered << " " << c.top << " " << c.bottom;
    }
}

// An underscore is dropped and the letter after it raised, while the very first letter is lowered,
// so "Title" becomes "title".
TEST(GroupTitleControllerTest, CollageNodeNames) {
    const struct {
        const char* scene;
        const char* node;
    } cases[] = {{"title_background_zandrel", "titleBackgroundZandrel"},
                 {"title_background_bormish", "titleBackgroundBormish"},
                 {"a_b_c", "aBC"},
                 {"Title", "title"}};
    for (const auto& c : cases) EXPECT_EQ(GroupTitleController::camel_case(c.scene), c.node);
}

// environment is declared before frame and so outlives it on destruction. frame is built in SetUp,
// because the content root has to be set first. title is a plain pointer to a node in the frame's
// tree and must not be deleted.
struct GroupTitleFixture : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<test::RunningFrame> frame;
    GroupTitleController* title = nullptr;

    void SetUp() override {
        // The shipped collage and logo; the real unlock order with them.
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        frame = std::make_unique<test::RunningFrame>();
        title = static_cast<GroupTitleController*>(
            frame->tree->root()->add_child(game::GroupTitleScene::build()));
        frame->tree->step();
        // Cleared after the step, so calls made while the title enters the tree do not count; the
        // quit test compares the whole list.
        frame->calls.clear();
    }
    // Runs while the frame still exists, since fixture members are destroyed after TearDown. The
    // cache is static, so its textures would otherwise carry over into the next test.
    void TearDown() override { eng::TextureCache::clear(); }
    void run(double seconds) { frame->tree->run_for(seconds); }
    game::SaveDataExpansion& progress() { return frame->progress(); }
    const game::ExpansionSetResource& zandrel() {
        return *frame->flow->dictionary_expansion_set.at("zandrel");
    }
};

TEST_F(GroupTitleFixture, SettingAnExpansionPlacesItsCollageAndLogoOnce) {
    title->set_expansion_set(zandrel());
    ASSERT_TRUE(title->title_background());
    EXPECT_EQ(title->title_background()->name(), "titleBackgroundZandrel");
    EXPECT_EQ(title->title_background_root->child_count(), 1);
    ASSERT_TRUE(title->logo->texture());
    game::TitleBackground* collage = title->title_background();
    auto logo = title->logo->texture();

    // The same collage pointer and texture afterwards show that nothing was rebuilt. The step
    // gives a queued deletion the chance to happen before the children are counted.
    title->set_expansion_set(zandrel());
    frame->tree->step();
    EXPECT_EQ(title->title_background(), collage) << "the same expansion changes nothing";
    EXPECT_FALSE(collage->is_queued_for_deletion());
    EXPECT_EQ(title->logo->texture(), logo);
    EXPECT_EQ(title->title_background_root->child_count(), 1);
}

// With no collage to forward to, the timed calls return finished tasks, so a sequence waiting on
// them goes on at once instead of lasting the second it asked for.
TEST_F(GroupTitleFixture, TheCollageFacadeWaitsForNothingBeforeAnExpansionIsSet) {
    title->rotate_start();
    title->rotate_stop(0.5);
    EXPECT_TRUE(title->no_patchwork(1.0).done());
    EXPECT_TRUE(title->show_title_background(1.0).done());
}

TEST_F(GroupTitleFixture, LogoFadesInToItsPlaceAndOut) {
    title->set_expansion_set(zandrel());
    title->reset();
    EXPECT_FALSE(title->logo->is_visible());
    eng::Task show = title->show_logo(false);
    EXPECT_TRUE(title->logo->is_visible());
    EXPECT_EQ(title->logo->modulate().a, 0.0f) << "a hidden logo starts transparent";
    run(0.5);
    EXPECT_TRUE(show.pending());
    run(0.5);
    EXPECT_TRUE(show.done());
    EXPECT_EQ(title->logo->modulate(), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(title->logo->position(), eng::Vec2(0.0f, -1500.0f));

    eng::Task centre = title->show_logo(true);
    run(1.0);
    EXPECT_EQ(title->logo->position(), eng::Vec2(0.0f));
    EXPECT_TRUE(title->center_logo);

    eng::Task hide = title->hide_logo();
    // Fading out takes half a second, so 0.25 leaves alpha near 0.5. One frame of a sixtieth
    // changes alpha by 0.033, which the slack of 0.05 covers; the extra sixtieth below lets the
    // fade finish even if summed frame times fall slightly short.
    run(0.25);
    EXPECT_NEAR(title->logo->modulate().a, 0.5f, 0.05f);
    run(0.25 + 1.0 / 60);
    EXPECT_TRUE(hide.done());
    EXPECT_FALSE(title->logo->is_visible());
    EXPECT_TRUE(title->hide_logo().done()) << "a hidden, transparent logo is gone already";
}

// Quit needs the pc feature and neither --trailer nor --screenshot among the arguments. The
// expansion switch shows in the one row whose features name no expansion.
TEST_F(GroupTitleFixture, ButtonsShowByBuildAndArguments) {
    const struct {
        std::vector<std::string> features;
        std::vector<std::string> args;
        bool quit;
        bool expansion_switch;
    } cases[] = {
        {{"zandrel", "pc"}, {}, true, false},
        {{"zandrel", "pc"}, {"--trailer"}, false, false},
        {{"zandrel", "pc"}, {"--screenshot"}, false, false},
        {{"zandrel"}, {}, false, false},
        {{"pc"}, {}, true, true},  // a desktop build with both expansions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.features) + testing::PrintToString(c.args));
        eng::Os::set_features_override(c.features);
        eng::Os::set_user_args(c.args);
        title->button_expansion->hide();
        title->show_buttons();
        EXPECT_TRUE(title->ui->is_visible());
        EXPECT_TRUE(title->button_play->is_visible());
        EXPECT_EQ(title->button_quit->is_visible(), c.quit);
        EXPECT_EQ(title->button_expansion->is_visible(), c.expansion_switch);
        EXPECT_TRUE(title->button_options->is_visible());
        EXPECT_TRUE(title->button_achievements->is_visible());
        EXPECT_TRUE(title->button_language->is_visible());
        title->hide_buttons();
        EXPECT_FALSE(title->ui->is_visible());
        EXPECT_FALSE(title->button_play->is_visible());
    }
    eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
    eng::Os::set_user_args({});
}

TEST_F(GroupTitleFixture, ReplayStaysUntouchedWithoutASolvedPuzzle) {
    progress().puzzles_unlocked.clear();
    title->show_buttons();
    EXPECT_FALSE(title->button_replay_puzzle->is_visible());
    // Shown by hand to tell the cases apart: while puzzles_unlocked is empty hide_buttons() skips
    // this button, and a single entry is enough for both show_buttons() and hide_buttons() to
    // manage it.
    title->button_replay_puzzle->show();
    title->hide_buttons();
    EXPECT_TRUE(title->button_replay_puzzle->is_visible()) << "hide_buttons leaves it alone";
    progress().puzzles_unlocked = {"goat"};
    title->hide_buttons();
    EXPECT_FALSE(title->button_replay_puzzle->is_visible());
    title->show_buttons();
    EXPECT_TRUE(title->button_replay_puzzle->is_visible()) << "once a puzzle has unlocked a patchwork";
}

TEST_F(GroupTitleFixture, TheMenuStandsCentredOnTheBottomEdgeWhateverItShows) {
    // The game's theme, so the buttons measure their captions.
    auto theme = eng::Theme::load(std::string(PATCHWORK_TEST_CONTENT_DIR) + "/theme/theme_quillmere",
                                  PATCHWORK_TEST_CONTENT_DIR);
    ASSERT_NE(theme, nullptr);
    eng::Gui::global().set_default_theme(theme);
    // The title entered the tree before this theme was set, so its nodes have to be told of the
    // change.
    frame->tree->propagate_notification(eng::NOTIFICATION_THEME_CHANGED);
    auto* column = dynamic_cast<eng::Control*>(title->button_play->parent());
    auto* panel = column ? dynamic_cast<eng::Control*>(column->parent()) : nullptr;
    ASSERT_NE(panel, nullptr);
    using Buttons = std::vector<eng::BaseButton*>;
    const Buttons all = {title->button_play, title->button_options, title->button_achievements,
                         title->button_language, title->button_replay_puzzle};
    auto place = [&](const Buttons& shown) {
        // show_group() comes first because the two loops after it must have the last word on which
        // buttons show. The step and flush_layout() then settle the layout, so that rect() belongs
        // to this set.
        title->show_group();
        for (eng::BaseButton* b : all) b->hide();
        for (eng::BaseButton* b : shown) b->show();
        frame->tree->step();
        eng::Gui::global().flush_layout();
        const eng::Rect2 r = column->rect();
        EXPECT_FLOAT_EQ(r.end().y, panel->size().y - game::GroupTitleScene::EDGE_MARGIN * 2);
        EXPECT_NEAR(r.center().x, panel->size().x * 0.5f, 0.5f);
        EXPECT_EQ(r.size, column->get_combined_minimum_size()) << "just what it holds";
        return r.size;
    };
    const eng::Vec2 play = place({title->button_play});
    const eng::Vec2 row = place({title->button_play, title->button_options, title->button_replay_puzzle});
    const eng::Vec2 longer = place(all);
    const eng::Vec2 again = place({title->button_play});
    EXPECT_GT(row.y, play.y) << "the row grows the column upward";
    EXPECT_GT(longer.x, row.x) << "a longer row widens it about its middle";
    EXPECT_EQ(again, play) << "and it shrinks back";
    eng::Gui::global().set_default_theme(nullptr);
}

// With 3 pieces goat is out of reach and Play starts a play; exactly 4 is already enough for its
// puzzle. With everything unlocked, 99 pieces have nothing left to buy, so Play starts a play
// again.
TEST_F(GroupTitleFixture, PlayLeadsToAPlayOrToTheNextPuzzle) {
    // goat, the first entry with a cost, costs 4.
    const struct {
        int held;
        bool complete;
        const char* jump;
    } cases[] = {
        {3, false, "jump_to_game(GroupTitle,)"},
        {4, false, "jump_to_puzzle_game(GroupTitle,,-1)"},
        {9, false, "jump_to_puzzle_game(GroupTitle,,-1)"},
        {99, true, "jump_to_game(GroupTitle,)"},
    };
    const std::vector<std::string> cost_free = progress().patchworks_unlocked;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        progress().puzzle_pieces = c.held;
        progress().patchworks_unlocked = cost_free;
        if (c.complete) {
            for (const auto& entry :
                 frame->flow->get_patchwork_unlock_order("zandrel")->patchwork_unlock_order)
                progress().patchworks_unlocked.push_back(entry->patchwork_name);
        }
        frame->calls.clear();
        title->_on_pressed_play();
        EXPECT_EQ(frame->calls, (test::Calls{c.jump}));
    }
}

TEST_F(GroupTitleFixture, QuitAsksFromAControllerAndLeavesAtOnceFromThePointer) {
    // The controller press comes first: after the pointer press the quit request stands, and its
    // absence could no longer be checked.
    title->_on_pressed_quit(true);
    EXPECT_EQ(frame->calls, (test::Calls{"confirm_app_quit"}));
    EXPECT_FALSE(frame->tree->quit_requested());
    title->_on_pressed_quit(false);
    EXPECT_TRUE(frame->tree->quit_requested());
}

TEST_F(GroupTitleFixture, TheSystemBackRequestQuitsOnlyWhileTheTitleIsVisible) {
    // The title by itself: which screen hears the request is the route's choice, tested with the flow.
    frame->tree->set_notification_route(eng::NOTIFICATION_WM_GO_BACK_REQUEST, {});
    title->hide_group();
    frame->tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_FALSE(frame->tree->quit_requested()) << "during a play the title is hidden";
    title->show_group();
    frame->tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_TRUE(frame->tree->quit_requested());
}

}  // namespace
