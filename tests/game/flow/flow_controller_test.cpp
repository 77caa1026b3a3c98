/*
 * Runs the flow controller inside a small scene and checks what it resolves at start-up, how it
 * picks the next patchwork and its background colour, and how it passes signals, refreshes and
 * jumps on. Most tests build a RunningFrame, change the unlocked list in its progress or call the
 * controller, then compare the result or the recorded calls. Those calls include the ones made
 * during start-up, so tests that compare them clear the list first. The last test builds its own
 * tree to exercise the actual play camera.
 */
#include "game/flow/flow_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "game/play/camera_main.h"
#include "tests/game/services/frame_harness.h"

namespace {

using Names = std::vector<std::string>;

struct FlowControllerTest : ::testing::Test {
    test::FrameEnvironment environment;
};

TEST_F(FlowControllerTest, StartUpResolvesTheSceneAndLoadsEveryCarriedExpansion) {
    // A feature that names an expansion limits loading to it, while "pc" alone names none and both
    // are loaded. The names are expected in the order the controller's dictionary yields them.
    const struct {
        std::vector<std::string> features;
        Names loaded;
    } cases[] = {
        {{"zandrel", "pc"}, {"zandrel"}}, {{"pc"}, {"bormish", "zandrel"}}, {{"bormish"}, {"bormish"}}};
    for (const auto& c : cases) {
        // The features must be in place before the frame below starts, because the expansions are
        // loaded during its start-up. Destruction runs the other way, so the frame is gone before
        // its environment.
        test::FrameEnvironment env{c.features};
        eng::LogCapture log;
        test::RunningFrame frame;
        auto* flow = frame.flow;
        EXPECT_EQ(game::FlowController::get(), flow);
        ASSERT_TRUE(flow->game_scene);
        EXPECT_EQ(flow->group_title->name(), "GroupTitle");
        EXPECT_EQ(flow->camera_main->name(), "CameraMain");
        EXPECT_EQ(flow->flash_screen->name(), "FlashScreen");
        ASSERT_TRUE(flow->safe_area);
        EXPECT_EQ(flow->safe_area.get(), flow->group_puzzle_count->parent());
        EXPECT_FALSE(flow->group_options);  // not in this scene
        Names loaded;
        for (const auto& [id, order] : flow->dictionary_expansion_patchwork_unlock_order)
            loaded.push_back(id);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(flow->dictionary_expansion_set.size(), c.loaded.size());
    }
}

TEST_F(FlowControllerTest, GameActiveReachesTheCameraThenThePlayGroup) {
    test::RunningFrame frame;
    frame.calls.clear();
    frame.flow->game_active.emit(true);
    // The whole list is compared, so the camera hearing the signal after the play group would
    // fail, as would an extra call.
    EXPECT_EQ(frame.calls,
              (test::Calls{"CameraMain._on_game_active(true)", "GroupGame._on_game_active(true)"}));
}

// The next entry is the first one in the unlock order a, b, c, d, final that is not unlocked yet.
// With a, b and d unlocked the gap at c comes first, and the game is complete once no entry is
// left.
TEST_F(FlowControllerTest, NextEntryToUnlockAndGameComplete) {
    test::RunningFrame frame;
    const struct {
        Names unlocked;
        const char* next;
    } cases[] = {
        {{"a", "b"}, "c"},
        {{"a", "b", "d"}, "c"},
        {{"a", "b", "c"}, "d"},
        {{"a", "b", "c", "d"}, "final"},
        {{"a", "b", "c", "d", "final"}, nullptr},
        {{"final", "d", "c", "b", "a", "stray"},
         nullptr},  // order of unlocking and unknown names don't matter
    };
    for (const auto& c : cases) {
        frame.progress().patchworks_unlocked = c.unlocked;
        auto next = frame.flow->get_next_patchwork_to_unlock();
        // A null on either side becomes "(none)", since neither a missing entry nor a null name
        // can be compared as a string.
        EXPECT_EQ(next ? next->patchwork_name : "(none)", c.next ? c.next : "(none)")
            << testing::PrintToString(c.unlocked);
        EXPECT_EQ(frame.flow->game_complete(), c.next == nullptr);
    }
}

TEST_F(FlowControllerTest, ChoosingANamedPatchworkAcceptsAnyEntry) {
    test::RunningFrame frame;
    auto* flow = frame.flow;
    const struct {
        std::string name;
        bool chosen;
    } cases[] = {{"c", true}, {"c", true}, {"final", true}, {"a", true}, {"nowhere", false}};
    // The controller is shared by all cases, so the second "c" asks for the patchwork that is
    // already current and must still be accepted. "nowhere" comes after a successful choice, which
    // shows that an unknown name clears the current one.
    for (const auto& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(flow->select_new_patchwork_and_background_color(c.name), c.chosen) << c.name;
        if (c.chosen) {
            ASSERT_TRUE(flow->current_patchwork_info);
            EXPECT_EQ(flow->current_patchwork_info->patchwork_name, c.name);
        } else {
            EXPECT_FALSE(flow->current_patchwork_info);
            EXPECT_TRUE(
                log.contains("select_new_patchwork_and_background_color has failed. in_name=nowhere"));
        }
    }
}

TEST_F(FlowControllerTest, DrawnPatchworksNeverRepeatAndFailuresChooseNothing) {
    test::RunningFrame frame;
    auto* flow = frame.flow;
    // The unlocked list holds "c", "b", "a" after the cost-free ones were added: the current one is never
    // drawn.
    frame.progress().patchworks_unlocked = {"a", "b", "final"};
    // Only "a" and "b" can be drawn, as "final" is left out. Since the current one is refused too,
    // the draws must alternate, and 50 rounds of two draws make a chance pass very unlikely.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(flow->select_new_patchwork_and_background_color());
        const std::string name = flow->current_patchwork_info->patchwork_name;
        ASSERT_TRUE(name == "a" || name == "b");
        ASSERT_TRUE(flow->select_new_patchwork_and_background_color());
        EXPECT_NE(flow->current_patchwork_info->patchwork_name, name);
    }

    // A drawn name the unlock order lacks: logged, the current choice stays.
    frame.progress().patchworks_unlocked = {"ghost"};
    // Kept to show that a failed draw leaves the choice alone, unlike a failed choice by name.
    auto before = flow->current_patchwork_info;
    {
        eng::LogCapture log;
        EXPECT_FALSE(flow->select_new_patchwork_and_background_color());
        EXPECT_TRUE(
            log.contains("***MAJOR ERROR - new_patchwork_name 'ghost' in NOT in the current expansion's "
                         "patchwork_unlock_order."));
        EXPECT_EQ(flow->current_patchwork_info, before);
    }
    // Nothing acceptable (only "final" and the current one): logged, no endless draw.
    frame.progress().patchworks_unlocked = {before->patchwork_name, "final"};
    {
        eng::LogCapture log;
        EXPECT_FALSE(flow->select_new_patchwork_and_background_color());
        EXPECT_TRUE(log.contains("no unlocked patchwork can be played"));
    }
    // An empty list also has to return false instead of drawing from nothing.
    frame.progress().patchworks_unlocked.clear();
    EXPECT_FALSE(flow->select_new_patchwork_and_background_color());
}

TEST_F(FlowControllerTest, BackgroundColourIsDrawnFromTheEntrysColours) {
    test::RunningFrame frame;
    auto* flow = frame.flow;
    // No draw is scripted yet, so this colour has to come out whatever the random source gives.
    ASSERT_TRUE(flow->select_new_patchwork_and_background_color("a"));
    EXPECT_EQ(flow->current_patchwork_bg_color, eng::Color::hex(0x112233ff));

    // A choice by name draws no patchwork, so the scripted number is left for the colour of "b".
    eng::RandomSource::global().script_ints({1});
    ASSERT_TRUE(flow->select_new_patchwork_and_background_color("b"));
    EXPECT_EQ(flow->current_patchwork_bg_color, eng::Color::hex(0x778899ff));

    eng::LogCapture log;
    // Lacking colours does not make the choice fail: "d" becomes current and the background stays
    // at the colour drawn for "b".
    EXPECT_TRUE(flow->select_new_patchwork_and_background_color("d"));  // an entry without colours
    EXPECT_EQ(flow->current_patchwork_bg_color, eng::Color::hex(0x778899ff));
    EXPECT_TRUE(log.contains("patchwork 'd' has no colors"));
    // The random source is global, so a script left in place could steer later tests.
    eng::RandomSource::global().clear_script();
}

TEST_F(FlowControllerTest, RefreshesAndPopUpsReachTheirGroups) {
    test::RunningFrame frame;
    frame.calls.clear();
    frame.flow->pop_achievement("no_misses");
    frame.flow->cloud_save_sync();
    EXPECT_EQ(frame.calls,
              (test::Calls{"GroupAchievementPop.pop_achievement(no_misses)", "FlashScreen.flash",
                           "GroupPuzzleCount.update_puzzle_count", "GroupTitle.update_button_play_text",
                           "GroupAchievements.update_achievements"}));
}

TEST_F(FlowControllerTest, JumpsGoToTheInstalledScreenFlow) {
    test::RunningFrame frame;
    frame.calls.clear();
    auto* flow = frame.flow;
    flow->jump_to_game("GroupTitle");
    flow->jump_to_puzzle_game("GroupSuccess");
    flow->confirm_game_quit("GroupGame");
    // The empty fields and the -1 are what the screen flow receives when the caller gives just the
    // first argument.
    EXPECT_EQ(frame.calls, (test::Calls{"jump_to_game(GroupTitle,)", "jump_to_puzzle_game(GroupSuccess,,-1)",
                                        "confirm_game_quit(GroupGame)"}));

    // Without a screen flow a jump must still return a finished task, so that a caller has nothing
    // to wait for, and log which jump was asked.
    flow->set_jumps(nullptr);
    eng::LogCapture log;
    auto task = flow->jump_to_title("init");
    EXPECT_FALSE(task.pending());
    EXPECT_TRUE(log.contains("FlowController: jump_to_title asked before the screen flow is installed"));
}

}  // namespace

namespace {

// Uses a real CameraMain and checks its state, where the fixture's tests look at recorded calls.
TEST(FlowControllerCameraTest, ThePlayCameraFollowsGameActive) {
    test::FrameEnvironment environment;
    eng::InputMap::global().load_default_actions();
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto game = std::make_unique<eng::Node>("Game");
    auto* flow =
        static_cast<game::FlowController*>(game->add_child(std::make_unique<game::FlowController>()));
    // The scene is put together under Game before Game joins the tree, so the controller can find
    // the camera by the time it starts. The raw pointers stay usable because the tree takes over
    // the nodes.
    auto scene = std::make_unique<eng::Node>("GameScene");
    auto* camera = static_cast<game::CameraMain*>(scene->add_child(std::make_unique<game::CameraMain>()));
    camera->set_name("CameraMain");
    game->add_child(std::move(scene));
    eng::LogCapture quiet;
    tree.root()->add_child(std::move(game));

    EXPECT_EQ(flow->camera_main.get(), camera);
    flow->game_active.emit(true);
    EXPECT_TRUE(camera->game_active());
    // The second signal shows that the camera follows the value and does not merely switch on.
    flow->game_active.emit(false);
    EXPECT_FALSE(camera->game_active());
}

}  // namespace
