/*
 * Checks when the resolution monitor sends its notice: after a real change of the visible size,
 * and on every resume of the application. Each test sends notifications through the tree, or lets
 * the display do so, and counts the notices.
 */
#include "game/services/resolution_monitor.h"

#include <gtest/gtest.h>

#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/display.h"

namespace {

struct ResolutionMonitorTest : ::testing::Test {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::Display display{nullptr, {1280, 720}};
    game::ResolutionMonitor* monitor = nullptr;
    int notices = 0;

    void SetUp() override {
        // Runs before the monitor is added, so the monitor starts out with the display's first
        // size already in place.
        display.begin_frame();
        monitor = tree.root()->add<game::ResolutionMonitor>();
        monitor->resolution_changed.connect([this] { ++notices; });
    }
};

// A size notification alone is not enough: repeating it before or after the change adds nothing.
TEST_F(ResolutionMonitorTest, SizeNoticesOnlyWhenTheVisibleSizeChanged) {
    EXPECT_EQ(game::ResolutionMonitor::get(), monitor);
    tree.propagate_notification(eng::NOTIFICATION_VISIBLE_SIZE_CHANGED);
    EXPECT_EQ(notices, 0);

    display.set_window_size({1000, 700});
    display.begin_frame();  // announces the change to the tree
    EXPECT_EQ(notices, 1);
    tree.propagate_notification(eng::NOTIFICATION_VISIBLE_SIZE_CHANGED);
    EXPECT_EQ(notices, 1);
}

// Two resumes at the same size count twice, so no size comparison is made here.
TEST_F(ResolutionMonitorTest, ResumeAlwaysNoticesEvenWhilePaused) {
    tree.set_paused(true);
    tree.propagate_notification(eng::NOTIFICATION_APPLICATION_RESUMED);
    tree.propagate_notification(eng::NOTIFICATION_APPLICATION_RESUMED);
    EXPECT_EQ(notices, 2);
}

}  // namespace
