// The display service over a real (headless) window: its size, state and the visible area follow it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/display.h"
#include "engine/render/window.h"

namespace {

struct Counter : eng::Node {
    using Node::Node;
    int size_notices = 0;
    void _notification(int what) override {
        if (what == eng::NOTIFICATION_VISIBLE_SIZE_CHANGED) ++size_notices;
    }
};

void pump(eng::Display& display) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) display.handle_event(e);
}

TEST(DisplayWindow, FollowsTheWindowSizeStateAndScaling) {
    eng::WindowOptions options;
    options.size = {640, 400};
    options.vsync = false;
    auto window = eng::Window::create(options);
    ASSERT_TRUE(window);
    eng::SceneTree tree(eng::TreeOptions{true});
    auto* counter = tree.root()->add<Counter>("counter");
    eng::Display display(window.get());
    display.set_design_viewport({1000, 1000});

    EXPECT_EQ(display.window_size(), eng::Vec2i(640, 400));
    EXPECT_EQ(display.visible_size(), eng::Vec2(640, 400));
    EXPECT_GT(display.screen_size().x, 0);
    EXPECT_GT(display.screen_dpi(), 0.0f);

    display.set_window_size({800, 500});
    pump(display);
    display.begin_frame();
    EXPECT_EQ(display.window_size(), eng::Vec2i(800, 500));
    EXPECT_EQ(display.visible_size(), eng::Vec2(800, 500));
    EXPECT_EQ(counter->size_notices, 1);

    display.set_content_scale(eng::ContentScaleMode::FITTED, 2.0f);
    display.begin_frame();
    EXPECT_EQ(display.visible_size(), eng::Vec2(800, 500));  // 500 tall, grown to the window's shape
    EXPECT_EQ(counter->size_notices, 1);
    eng::Vec2 corner = display.window_to_visible({800, 500});
    EXPECT_NEAR(corner.x, 800.0f, 1e-3f);
    display.set_content_scale(eng::ContentScaleMode::FIXED, 2.0f);
    display.begin_frame();
    EXPECT_EQ(display.visible_size(), eng::Vec2(400, 250));
    EXPECT_EQ(display.window_to_visible({800, 500}), eng::Vec2(400, 250));
    EXPECT_EQ(display.input_mapping().map({800, 500}), eng::Vec2(400, 250));
    EXPECT_EQ(counter->size_notices, 2);

    display.set_window_position({20, 30});
    pump(display);
    EXPECT_EQ(display.window_position(), eng::Vec2i(20, 30));
    display.set_fullscreen(true);
    pump(display);
    display.begin_frame();
    EXPECT_TRUE(display.is_fullscreen());
    EXPECT_EQ(display.window_size(), display.screen_size());
    EXPECT_EQ(counter->size_notices, 3);
    display.set_fullscreen(false);
    pump(display);
    EXPECT_FALSE(display.is_fullscreen());
}

}  // namespace
