/*
 * Tests the node tree through what its nodes record: the order of lifecycle and input callbacks,
 * lookup by name and path, visibility, inherited drawing values, pause and groups. The tree uses a
 * manual clock, so queued frees and per-frame processing happen only when a test steps it. Nodes
 * added to the tree belong to it, and the tests keep plain pointers to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"

namespace {

using eng::Node;
using eng::SceneTree;

// Writes each callback with the node's name to a log that it does not own. Nodes share one log, so
// the order between them can be compared, and the log must outlive them.
struct Logged : eng::Node2D {
    Logged(std::string n, std::vector<std::string>* log) : Node2D(std::move(n)), log_(log) {}
    void _enter_tree() override { log_->push_back("enter " + name()); }
    void _ready() override { log_->push_back("ready " + name()); }
    void _exit_tree() override { log_->push_back("exit " + name()); }
    void _input(eng::InputEvent& e) override {
        log_->push_back("input " + name());
        // Marking the event as handled stops the phases that would follow, not just this node.
        if (consume_input) tree()->set_input_as_handled();
    }
    void _unhandled_input(eng::InputEvent&) override { log_->push_back("unhandled " + name()); }
    bool consume_input = false;
    std::vector<std::string>* log_;
};

struct NodeTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the tree, whose end still logs exits
    SceneTree tree{eng::TreeOptions{.manual_clock = true}};
};

TEST_F(NodeTest, EnterParentFirstReadyChildrenFirstExitChildrenFirst) {
    auto a = std::make_unique<Logged>("A", &log);
    // The branch is built outside the tree, where no callbacks run; adding it to the root below
    // sets off the whole sequence at once.
    a->add_child(std::make_unique<Logged>("B", &log));
    a->child(0)->add_child(std::make_unique<Logged>("C", &log));
    Node* raw = tree.root()->add_child(std::move(a));
    // A node enters before its children, so they find it in the tree, and is ready after them, so
    // it can rely on them in _ready.
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter A", "enter B", "enter C", "ready C", "ready B", "ready A"}));
    log.clear();
    raw->queue_free();
    EXPECT_TRUE(log.empty()) << "freed only at the end of the frame";
    tree.step();
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
}

TEST_F(NodeTest, FindByNameAndPath) {
    auto* game = tree.root()->add<Node>("GameScene");
    auto* group = game->add<Node>("GroupGame");
    auto* ui = group->add<Node>("UI");
    auto* other_ui = game->add<Node>("GroupTitle")->add<Node>("UI");
    // Two nodes are named UI. The search goes down the first branch before it looks at the second,
    // so it finds the one under GroupGame.
    EXPECT_EQ(game->find("UI"), ui) << "first match, depth first";
    EXPECT_EQ(game->get_node("GroupTitle/UI"), other_ui);
    // Goes up from UI to GroupGame, up again to GameScene, then down the other branch. A path that
    // starts with a slash, as below, begins at the root instead.
    EXPECT_EQ(ui->get_node("../../GroupTitle/UI"), other_ui);
    EXPECT_EQ(ui->get_node("/root/GameScene/GroupGame"), group);
    EXPECT_EQ(game->get_node("GroupGame/Missing"), nullptr);
    EXPECT_EQ(game->find("Missing"), nullptr);
}

TEST_F(NodeTest, InputPhasesStopOnceHandled) {
    auto* a = tree.root()->add<Logged>("A", &log);
    auto* b = tree.root()->add<Logged>("B", &log);
    a->_ready();
    // Drops the entries made while the nodes were added, so that just the input calls are
    // compared.
    log.clear();
    bool gui_called = false;
    tree.set_gui_input_handler([&](eng::InputEvent&) { gui_called = true; });
    eng::InputEventKey key;
    tree.dispatch_input(key);
    // Input goes in reverse tree order: B was added last and hears it first. The whole input phase
    // comes before the unhandled phase.
    EXPECT_EQ(log, (std::vector<std::string>{"input B", "input A", "unhandled B", "unhandled A"}));
    EXPECT_TRUE(gui_called);
    log.clear();
    gui_called = false;
    b->consume_input = true;
    eng::InputEventKey key2;
    tree.dispatch_input(key2);
    // B handled the event, so neither A, the GUI handler nor the unhandled phase sees it.
    EXPECT_EQ(log, std::vector<std::string>{"input B"});
    EXPECT_FALSE(gui_called);
}

TEST_F(NodeTest, VisibilityInTreeAndItsSignal) {
    auto* layer = tree.root()->add<eng::CanvasLayer>("UI");
    auto* parent = layer->add<eng::Node2D>("Panel");
    auto* child = parent->add<eng::Node2D>("Label");
    int changes = 0;
    child->visibility_changed.connect([&] { ++changes; });
    parent->hide();
    EXPECT_FALSE(child->is_visible_in_tree());
    // The child's own flag stays set; it is hidden through its parent alone.
    EXPECT_TRUE(child->is_visible());
    layer->hide();
    parent->show();
    EXPECT_FALSE(child->is_visible_in_tree()) << "the hidden layer hides it";
    layer->show();
    EXPECT_TRUE(child->is_visible_in_tree());
    // The signal follows the visibility that results in the tree. Hiding the parent gives the
    // first change. Hiding the layer and showing the parent give none, as the child stays hidden,
    // and showing the layer gives the second.
    EXPECT_EQ(changes, 2) << "hidden, then shown again with the layer";
}

TEST_F(NodeTest, ModulationZIndexAndReparentKeepingGlobalTransform) {
    auto* a = tree.root()->add<eng::Node2D>("A");
    auto* b = tree.root()->add<eng::Node2D>("B");
    auto* s = a->add<eng::Node2D>("S");
    a->set_position({100, 0});
    a->set_scale({2, 2});
    a->set_modulate({1, 1, 1, 0.5f});
    a->set_z_index(2);
    s->set_position({10, 5});
    s->set_modulate({1, 0, 1, 1});
    s->set_z_index(1);
    // Colours multiply down the tree, channel by channel, while z indexes add up: 2 + 1 = 3.
    EXPECT_EQ(s->global_modulate(), (eng::Color{1, 0, 1, 0.5f}));
    EXPECT_EQ(s->effective_z_index(), 3);
    b->set_position({-50, 50});
    s->reparent(b);
    EXPECT_EQ(s->parent(), b);
    // Under A the global position is 100 + 2 * 10 = 120 and 0 + 2 * 5 = 10. To keep it under B at
    // (-50, 50), the local position must become (170, -40), and the scale of 2 that came from A
    // must move into the node itself.
    EXPECT_NEAR(s->global_position().x, 120.0f, 1e-4);
    EXPECT_NEAR(s->global_position().y, 10.0f, 1e-4);
    EXPECT_NEAR(s->scale().x, 2.0f, 1e-5);
}

TEST_F(NodeTest, PauseStopsProcessingButNotNotices) {
    struct Counter : Node {
        using Node::Node;
        int frames = 0, notices = 0;
        void _process(double) override { ++frames; }
        void _notification(int what) override {
            if (what == eng::NOTIFICATION_WM_GO_BACK_REQUEST) ++notices;
        }
    };
    auto* pausable = tree.root()->add<Counter>("P");
    auto* always = tree.root()->add<Counter>("A");
    always->set_process_mode(eng::ProcessMode::ALWAYS);
    tree.set_paused(true);
    tree.run_for(0.1);
    tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_EQ(pausable->frames, 0);
    // 0.1 s is 6 frames. The paused node got none of them, yet still receives the notice, which
    // does not depend on process mode.
    EXPECT_EQ(always->frames, 6);
    EXPECT_EQ(pausable->notices, 1);
}

TEST_F(NodeTest, GroupsListMembersInTreeOrder) {
    auto* a = tree.root()->add<Node>("A");
    auto* b = a->add<Node>("B");
    auto* c = tree.root()->add<Node>("C");
    c->add_to_group("full_screen_base_ui");
    b->add_to_group("full_screen_base_ui");
    // C joined the group first but comes second, because the list follows the tree and not the
    // order of joining.
    EXPECT_EQ(tree.get_nodes_in_group("full_screen_base_ui"), (std::vector<Node*>{b, c}));
    b->remove_from_group("full_screen_base_ui");
    EXPECT_EQ(tree.get_nodes_in_group("full_screen_base_ui"), std::vector<Node*>{c});
}

}  // namespace
