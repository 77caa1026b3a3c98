// The display service over a real (headless) window: its size, state and the visible area follow the
// drawable that OpenGL draws into, also when the system does not grant a size or fullscreen asked for.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"
#include "engine/ui/color_rect.h"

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

std::unique_ptr<eng::Window> window_of(eng::Vec2i size) {
    eng::WindowOptions options;
    options.size = size;
    options.vsync = false;
    return eng::Window::create(options);
}

TEST(DisplayWindow, FollowsTheWindowSizeStateAndScaling) {
    auto window = window_of({800, 500});
    ASSERT_TRUE(window);
    eng::SceneTree tree(eng::TreeOptions{true});
    auto* counter = tree.root()->add<Counter>("counter");
    eng::Display display(window.get());
    display.set_design_viewport({1000, 1000});

    EXPECT_EQ(display.window_size(), eng::Vec2i(800, 500));
    EXPECT_EQ(display.visible_size(), eng::Vec2(800, 500));
    EXPECT_GT(display.screen_size().x, 0);
    EXPECT_GT(display.screen_dpi(), 0.0f);

    display.set_content_scale(eng::ContentScaleMode::FITTED, 2.0f);
    display.begin_frame();
    EXPECT_EQ(display.visible_size(), eng::Vec2(800, 500));  // 500 tall, grown to the window's shape
    EXPECT_EQ(counter->size_notices, 0);
    eng::Vec2 corner = display.window_to_visible({800, 500});
    EXPECT_NEAR(corner.x, 800.0f, 1e-3f);
    display.set_content_scale(eng::ContentScaleMode::FIXED, 2.0f);
    display.begin_frame();
    EXPECT_EQ(display.visible_size(), eng::Vec2(400, 250));
    EXPECT_EQ(display.window_to_visible({800, 500}), eng::Vec2(400, 250));
    EXPECT_EQ(display.input_mapping().map({800, 500}), eng::Vec2(400, 250));
    EXPECT_EQ(counter->size_notices, 1);

    display.set_window_position({20, 30});
    pump(display);
    EXPECT_EQ(display.window_position(), eng::Vec2i(20, 30));
}

// The offscreen driver is a system that grants nothing: SDL reports the screen's size for a fullscreen
// window, and a new size for a resized one, while the surface OpenGL draws into keeps its own, as a desktop
// with no window manager (or one that refuses) keeps the window.
TEST(DisplayWindow, ARefusedFullscreenOrResizeKeepsTheLayoutOnTheRealDrawable) {
    auto window = window_of({640, 400});
    ASSERT_TRUE(window);
    eng::SceneTree tree(eng::TreeOptions{true});
    auto* counter = tree.root()->add<Counter>("counter");
    // Something that fills the visible area, to see where the frame really lands.
    auto* fill = tree.root()->add<eng::ColorRect>("fill");
    fill->set_color(eng::Color::hex(0x33AA55FF));
    eng::Display display(window.get());
    display.set_design_viewport({1280, 720});
    display.set_window_position({20, 30});
    pump(display);

    display.set_fullscreen(true);
    pump(display);
    display.begin_frame();
    int sdl_w = 0, sdl_h = 0;
    SDL_GetWindowSize(window->sdl_window(), &sdl_w, &sdl_h);
    ASSERT_NE(eng::Vec2i(sdl_w, sdl_h), eng::Vec2i(640, 400)) << "SDL takes the request as granted";
    EXPECT_EQ(display.window_size(), eng::Vec2i(640, 400));
    EXPECT_EQ(display.visible_size(), eng::Vec2(640, 400));
    EXPECT_EQ(counter->size_notices, 0) << "nothing to lay out again";
    EXPECT_FALSE(display.is_fullscreen()) << "the window is not fullscreen";
    EXPECT_EQ(display.window_position(), eng::Vec2i(20, 30)) << "and it stands where it stood";
    EXPECT_EQ(display.input_mapping().map({640, 400}), eng::Vec2(640, 400));

    fill->set_size(display.visible_size());
    eng::SceneDrawer drawer;
    drawer.draw_frame(tree.root(), window->renderer(), display.window_size(), display.visible_size(),
                      display.visible_to_pixels());
    eng::Image image = window->renderer().read_pixels();
    image.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/display_fullscreen_refused.png");
    window->swap();
    for (eng::Vec2i at : {eng::Vec2i(2, 2), eng::Vec2i(637, 2), eng::Vec2i(2, 397), eng::Vec2i(637, 397)}) {
        const eng::Color got = image.get_pixel(at.x, at.y);
        EXPECT_NEAR(got.g, 0xAA / 255.0f, 3.0f / 255)
            << "the frame fills the window at " << at.x << "," << at.y;
    }

    display.set_fullscreen(false);
    pump(display);
    display.set_window_size({900, 600});
    pump(display);
    display.begin_frame();
    EXPECT_FALSE(display.is_fullscreen());
    EXPECT_EQ(display.window_size(), eng::Vec2i(640, 400));
    EXPECT_EQ(counter->size_notices, 0);
}

}  // namespace
