// A headless window with a display, for tests that draw whole frames and keep them in
// build/screens/<name>.png for a person to look at; ScreenHarness adds a tree of its own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"

namespace test_support {

class ScreenWindow {
  public:
    // Without a design viewport the visible area equals the window.
    explicit ScreenWindow(eng::Vec2i size, eng::Color clear = eng::Color::hex(0x303030ff),
                          std::optional<eng::Vec2> design_viewport = std::nullopt) {
        eng::WindowOptions options;
        options.size = size;
        options.vsync = false;
        options.resizable = false;
        window_ = eng::Window::create(options);
        if (!window_) return;
        display_ = std::make_unique<eng::Display>(window_.get());
        display_->set_design_viewport(
            design_viewport.value_or(eng::Vec2(static_cast<float>(size.x), static_cast<float>(size.y))));
        display_->begin_frame();
        window_->renderer().set_clear_color(clear);
    }
    ~ScreenWindow() {
        display_.reset();
        window_.reset();
    }

    bool ok() const { return window_ != nullptr; }
    eng::Window& window() { return *window_; }
    eng::Display& display() { return *display_; }

    // Draws the tree as it stands, writes build/screens/<name>.png and returns the picture.
    eng::Image draw(eng::SceneTree& tree, const std::string& name) {
        drawer_.draw_frame(tree.root(), window_->renderer(), window_->pixel_size(), display_->visible_size(),
                           display_->visible_to_pixels());
        eng::Image image = window_->renderer().read_pixels();
        window_->swap();
        image.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/" + name + ".png");
        return image;
    }

    static void expect_color(const eng::Image& image, int x, int y, eng::Color want,
                             float tolerance = 3.0f / 255) {
        eng::Color got = image.get_pixel(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    }

  private:
    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::Display> display_;
    eng::SceneDrawer drawer_;
};

class ScreenHarness {
  public:
    explicit ScreenHarness(eng::Vec2i size, eng::Color clear = eng::Color::hex(0x303030ff))
        : tree_(std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true})),
          window_(size, clear) {}
    ~ScreenHarness() {
        // Nodes may hold textures: they go before the window's context.
        tree_.reset();
    }

    bool ok() const { return window_.ok(); }
    eng::SceneTree& tree() { return *tree_; }
    eng::Display& display() { return window_.display(); }
    eng::Window& window() { return window_.window(); }

    // Steps one frame, draws it, writes build/screens/<name>.png and returns the picture.
    // `before_draw` runs after the step (to settle layout, for instance).
    eng::Image frame(const std::string& name, const std::function<void()>& before_draw = {}) {
        window_.display().begin_frame();
        tree_->step();
        if (before_draw) before_draw();
        return window_.draw(*tree_, name);
    }

    static void expect_color(const eng::Image& image, int x, int y, eng::Color want,
                             float tolerance = 3.0f / 255) {
        ScreenWindow::expect_color(image, x, y, want, tolerance);
    }

  private:
    std::unique_ptr<eng::SceneTree> tree_;
    ScreenWindow window_;
};

}  // namespace test_support
