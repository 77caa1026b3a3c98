// A routed notice reaches only the node its route names when it comes, and what that node holds.
#include <gtest/gtest.h>

#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"

namespace {

TEST(NotificationRoute, ARoutedNoticeReachesOnlyItsTarget) {
    struct Listener : eng::Node {
        using Node::Node;
        int notices = 0;
        void _notification(int what) override {
            if (what == eng::NOTIFICATION_WM_GO_BACK_REQUEST) ++notices;
        }
    };
    eng::SceneTree tree(eng::TreeOptions{.manual_clock = true});
    auto* a = tree.root()->add<Listener>("A");
    auto* inside_a = a->add<Listener>("InsideA");
    auto* b = tree.root()->add<Listener>("B");
    eng::Node* target = a;
    tree.set_notification_route(eng::NOTIFICATION_WM_GO_BACK_REQUEST, [&] { return target; });

    tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_EQ(a->notices, 1);
    EXPECT_EQ(inside_a->notices, 1);
    EXPECT_EQ(b->notices, 0);

    // Named afresh at each notice; no target drops it.
    target = b;
    tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    target = nullptr;
    tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_EQ(a->notices, 1);
    EXPECT_EQ(b->notices, 1);

    // Other notices and a lifted route go to the whole tree.
    tree.propagate_notification(eng::NOTIFICATION_APPLICATION_RESUMED);
    tree.set_notification_route(eng::NOTIFICATION_WM_GO_BACK_REQUEST, {});
    tree.propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_EQ(a->notices, 2);
    EXPECT_EQ(inside_a->notices, 2);
    EXPECT_EQ(b->notices, 2);
}

}  // namespace
