// The play group inside the running game frame: it takes the flow controller's camera and the save's
// values, follows game_active, hears the camera's taps and leaves through the flow controller's jumps.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_map.h"
#include "game/play/camera_main.h"
#include "game/play/frame_play_services.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/play/main_camera_view.h"
#include "tests/game/services/frame_harness.h"

namespace {

// Builds a Game node with a flow controller, the save data and a scene of camera and play group,
// then marks the tree ready and steps it once before each test. The tests emit the signals of the
// camera and the flow controller or call the group's back handler. They read the outcome from the
// group, from the save's expansion values and from the list of recorded jumps.
class PlayInFrameTest : public testing::Test {
  protected:
    void SetUp() override {
        eng::InputMap::global().load_default_actions();
        eng::LogCapture quiet;
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true});
        auto holder = std::make_unique<eng::Node>("Game");
        auto flow_node = std::make_unique<game::FlowController>();
        // The recorder goes in before the node joins the tree, so a jump made during start-up
        // already lands in calls.
        flow_node->set_jumps(std::make_unique<test::RecordingJumps>(calls));
        // add_child takes over the node; the pointers kept here do not own it and dangle once the
        // tree is reset.
        flow = static_cast<game::FlowController*>(holder->add_child(std::move(flow_node)));
        save = static_cast<game::SaveData*>(holder->add_child(std::make_unique<game::SaveData>()));
        auto scene = std::make_unique<eng::Node>("GameScene");
        camera = static_cast<game::CameraMain*>(scene->add_child(std::make_unique<game::CameraMain>()));
        camera->set_name("CameraMain");
        group = static_cast<game::GroupGameController*>(scene->add_child(game::GroupGameScene::build()));
        holder->add_child(std::move(scene));
        tree->root()->add_child(std::move(holder));
        tree->mark_ready();
        tree->step();
    }
    void TearDown() override { tree.reset(); }
    game::SaveDataExpansion& progress() { return *save->data->get_expansion(); }

    test::FrameEnvironment environment;
    test::Calls calls;
    std::unique_ptr<eng::SceneTree> tree;
    game::FlowController* flow = nullptr;
    game::SaveData* save = nullptr;
    game::CameraMain* camera = nullptr;
    game::GroupGameController* group = nullptr;
};

TEST_F(PlayInFrameTest, TheGroupTakesTheFramesServicesAndCamera) {
    EXPECT_EQ(flow->group_game.get(), group);
    EXPECT_NE(dynamic_cast<game::FramePlayServices*>(group->services()), nullptr);
    auto* view = dynamic_cast<game::MainCameraView*>(group->camera_main);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->camera(), camera);
    // Both values are sent, because a check of false alone would also pass for a group that never
    // heard the signal.
    flow->game_active.emit(true);
    EXPECT_TRUE(group->game_active);
    flow->game_active.emit(false);
    EXPECT_FALSE(group->game_active);
}

TEST_F(PlayInFrameTest, TapsOfTheCameraCountInTheSavesPlayValues) {
    // Starting from 0 makes the expected 1 the count of this one tap.
    progress().game_mistakes_made = 0;
    eng::LogCapture log;
    // No patchwork is set up: the tap finds nothing and is a mistake of this play.
    camera->single_tap_event.emit({200.0f, 200.0f});
    EXPECT_EQ(progress().game_mistakes_made, 1);
    EXPECT_TRUE(log.contains("touch_object_detect could not fetch patchwork data"));
}

TEST_F(PlayInFrameTest, LeavingGoesThroughTheFlowControllersJumps) {
    calls.clear();  // the start-up jump
    progress().game_objects_found = 0;
    group->_on_pressed_back(false);
    // The same call now asks for confirmation, since there are finds that leaving would give up.
    progress().game_objects_found = 2;
    group->_on_pressed_back(false);
    // A speed play with 200 seconds already taken is over its time, so the first step after
    // game_active ends it with the success jump.
    progress().game_mode = game::GameMode::SPEED;
    progress().game_time_taken = 200.0;
    flow->game_active.emit(true);
    tree->step();
    // The comparison covers order and number, so an extra jump fails as well.
    EXPECT_EQ(calls, (test::Calls{"jump_to_title(GroupGame)", "confirm_game_quit(GroupGame)",
                                  "jump_to_success(GroupGame)"}));
}

}  // namespace
