// The system's back request reaches one target: the open modal pop-up, else the topmost visible screen.
#include "game/flow/back_request_route.h"

#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/notification.h"
#include "engine/ui/gui.h"
#include "engine/ui/popup_panel.h"
#include "tests/game/services/frame_harness.h"

namespace {

using Heard = std::vector<std::string>;

// Stands in for whatever a screen holds: it writes its own name into the shared list when the back
// notification reaches it. The list shows which subtree was notified and in what order.
struct Listener : eng::Node {
    Listener(std::string name, Heard& heard) : eng::Node(std::move(name)), heard(heard) {}
    Heard& heard;
    void _notification(int what) override {
        if (what == eng::NOTIFICATION_WM_GO_BACK_REQUEST) heard.push_back(name());
    }
};

struct BackRequestRouteTest : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    Heard heard;
    // Sorted by name, so this map serves for lookup and for hiding everything. The drawing order
    // lives in the scene's child order.
    std::map<std::string, eng::Node2D*> groups;
    eng::PopupPanel* popup = nullptr;

    void SetUp() override {
        auto* scene = frame.tree->root()->add<eng::Node>("Screens");
        // In the scene's drawing order.
        for (const char* name :
             {"GroupTitle", "GroupGame", "GroupSuccess", "GroupPuzzleSelect", "GroupConfirm"}) {
            auto* group = scene->add<eng::Node2D>(name);
            group->add_child(std::make_unique<Listener>(name, heard));
            group->hide();
            groups[name] = group;
        }
        // GroupConfirm already has its own listener, added before this layer. A request meant for
        // the pop-up must therefore record "Popup" without "GroupConfirm".
        auto* layer = groups["GroupConfirm"]->add<eng::CanvasLayer>("UI");
        popup = layer->add<eng::PopupPanel>("Popup");
        popup->add_child(std::make_unique<Listener>("Popup", heard));
        game::FlowController& flow = *frame.flow;
        flow.game_scene = scene;
        flow.group_title = groups["GroupTitle"];
        flow.group_game = groups["GroupGame"];
        flow.group_success = groups["GroupSuccess"];
        flow.group_puzzle_select = groups["GroupPuzzleSelect"];
        flow.group_confirm = groups["GroupConfirm"];
    }
    // The interface state is global and outlives the fixture, so a pop-up opened here could
    // otherwise reach into the next test.
    void TearDown() override { eng::Gui::global().reset(); }

    // Sets up one screen state from scratch and returns the names that heard a single request.
    // Hiding all groups first and closing the pop-up at the end keeps the cases independent of
    // their order.
    Heard request(std::initializer_list<const char*> visible, bool modal) {
        for (auto& [name, group] : groups) group->hide();
        for (const char* name : visible) groups[name]->show();
        if (modal) popup->popup();
        heard.clear();
        frame.tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
        popup->close();
        return heard;
    }
};

// With GroupGame and GroupSuccess both visible, GroupSuccess comes later among the scene's
// children, so it alone hears the request.
TEST_F(BackRequestRouteTest, OneTargetForEachRequest) {
    const struct {
        const char* what;
        std::initializer_list<const char*> visible;
        bool modal;
        Heard heard;
    } cases[] = {
        {"the title", {"GroupTitle"}, false, {"GroupTitle"}},
        {"a menu over the title", {"GroupTitle", "GroupPuzzleSelect"}, false, {"GroupPuzzleSelect"}},
        {"a play", {"GroupGame"}, false, {"GroupGame"}},
        {"the success screen over the play's picture",
         {"GroupGame", "GroupSuccess"},
         false,
         {"GroupSuccess"}},
        {"the quit question over a play", {"GroupGame", "GroupConfirm"}, true, {"Popup"}},
        {"the quit question over the title", {"GroupTitle", "GroupConfirm"}, true, {"Popup"}},
        {"no screen at all", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(request(c.visible, c.modal), c.heard);
    }
}

TEST_F(BackRequestRouteTest, TheWholeTreeHearsItOnceTheFlowControllerIsGone) {
    // The controller is removed at the end of a frame, hence the step before the request is sent.
    frame.flow->queue_free();
    frame.tree->step();
    frame.tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    // The groups are still hidden from SetUp, yet all listeners answer, in tree order.
    EXPECT_EQ(heard, (Heard{"GroupTitle", "GroupGame", "GroupSuccess", "GroupPuzzleSelect", "GroupConfirm",
                            "Popup"}));
}

}  // namespace
