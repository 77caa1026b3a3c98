/*
 * Runs the game's real setup around a one-node scene and checks three things: the order of the
 * services, what a group can already read from them in its own _ready, and when the first jump
 * comes. The probe writes into a vector the test owns, so its findings are read after setup
 * returns. Setup and the first frame are checked apart, because the jump to the title belongs to
 * the frame.
 */
#include "game/game_setup.h"

#include <gtest/gtest.h>

#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"
#include "tests/game/services/frame_harness.h"

namespace {

// A group of the game scene that notes what the services hold when it sets itself up.
struct ProbeGroup : eng::Node {
    ProbeGroup(std::vector<std::string>& notes) : eng::Node("GroupTitle"), notes(notes) {}
    std::vector<std::string>& notes;
    void _ready() override {
        game::SaveData* save = game::SaveData::get();
        notes.push_back(save && save->data ? "save loaded" : "no save");
        // Compares addresses: the flow must already hold this very node while its _ready runs, not
        // just some node of that name.
        notes.push_back(game::FlowController::get()->group_title.get() == this ? "flow knows me"
                                                                               : "flow lost");
    }
};

TEST(GameSetupTest, ServicesStartInOrderBeforeTheGameScene) {
    test::FrameEnvironment environment;
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    // With a manual clock no frame runs until step is called, so the state right after setup can
    // be examined.
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    std::vector<std::string> notes;
    auto scene = std::make_unique<eng::Node>("GameScene");
    scene->add_child(std::make_unique<ProbeGroup>(notes));
    test::Calls calls;
    eng::LogCapture log;
    eng::Node* game =
        game::setup_game(tree, {nullptr, std::move(scene), std::make_unique<test::RecordingJumps>(calls)});

    std::vector<std::string> names;
    for (const auto& child : game->children()) names.push_back(child->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"FlowController", "SaveData", "AudioManager", "MusicManager",
                                        "WindowManager", "FocusManager", "ResolutionMonitor", "DebugManager",
                                        "JoystickInputEvents", "LabelAccessibility", "GameScene"}));
    // The exact match also shows that _ready ran once; a second run would have left four notes.
    EXPECT_EQ(notes, (std::vector<std::string>{"save loaded", "flow knows me"}));
    // The real content: zandrel's unlock order is loaded and the new save has its cost-free entries.
    ASSERT_NE(game::FlowController::get()->get_patchwork_unlock_order("zandrel"), nullptr);
    EXPECT_EQ(game::SaveData::get()->data->get_expansion()->patchworks_unlocked,
              (std::vector<std::string>{"owl", "watermelon"}));

    // The shipped records pass the start-up checks.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("patchwork_unlock_order_zandrel:"), std::string::npos) << line;
    EXPECT_TRUE(calls.empty());
    tree.step();
    EXPECT_EQ(calls, (test::Calls{"jump_to_title(init)"}));
    // The global Gui outlives this test, so it lets go of the tree before the tree is destroyed at
    // the end of the scope.
    eng::Gui::global().detach();
}

}  // namespace
