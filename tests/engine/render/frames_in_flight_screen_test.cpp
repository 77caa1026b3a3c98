// Frames heavy enough that the driver lags behind the game: it never holds more than two of them, and a
// render target drawn in a frame shows in that same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/image.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

// A big picture with detail everywhere, so that sampling it costs the driver real work.
std::shared_ptr<eng::Texture> noisy_picture(int size) {
    eng::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.set_pixel(x, y,
                            Color(float((x * 7 + y * 13) % 256) / 255, float((x ^ y) % 256) / 255, 0.5f));
    return eng::Texture::from_image(std::move(image), "noisy");
}

TEST(FramesInFlight, NeverMoreThanTwoWithARenderTargetInTheFrame) {
    test_support::ScreenHarness screen({640, 360});
    ASSERT_TRUE(screen.ok());
    eng::Node* root = screen.tree().root();
    auto picture = noisy_picture(256);

    auto* view = root->add<eng::OffscreenView>("view", eng::Vec2i(512, 512));
    auto* layers = view->add<eng::Node2D>("layers");
    for (int i = 0; i < 8; ++i) {
        auto* s = layers->add<eng::Sprite>("layer");
        s->set_texture(picture);
        s->set_position({256, 256});
        s->set_rotation(0.1f * i);
        s->set_scale({3.0f, 3.0f});
        s->set_modulate(Color(1, 1, 1, 0.3f));
    }
    // The marker, drawn last in the view; its colour changes every frame.
    auto* marker = view->add<eng::Sprite>("marker");
    marker->set_texture(eng::Texture::from_image(eng::Image(64, 64, Color(1, 1, 1))));
    marker->set_position({256, 256});
    for (int i = 0; i < 6; ++i) {
        auto* s = root->add<eng::Sprite>("on_screen");
        s->set_texture(view->texture());
        s->set_position({320, 180});
        s->set_rotation(0.3f * i);
        s->set_scale({1.4f, 1.4f});
        s->set_modulate(Color(1, 1, 1, 0.2f));
    }
    auto* shown = root->add<eng::Sprite>("shown");
    shown->set_texture(view->texture());
    shown->set_position({320, 180});
    shown->set_scale({0.5f, 0.5f});

    eng::Window& window = screen.window();
    eng::SceneDrawer drawer;
    int most = 0;
    for (int frame = 0; frame < 8; ++frame) {
        marker->set_modulate(Color(frame % 2 ? 1.0f : 0.0f, frame % 3 ? 1.0f : 0.0f, 0.0f));
        screen.display().begin_frame();
        screen.tree().step();
        drawer.draw_frame(root, window.renderer(), window.pixel_size(), screen.display().visible_size(),
                          screen.display().visible_to_pixels());
        window.swap();
        int queued = window.renderer().frames_in_flight();
        EXPECT_LE(queued, 2) << "after frame " << frame;
        most = std::max(most, queued);
    }
    // The driver did lag behind: the bound was put to the test.
    EXPECT_EQ(most, 2);

    // The last frame's target colour, not an earlier one, is what the window shows.
    marker->set_modulate(Color(0, 0, 1));
    eng::Image image = screen.frame("frames_in_flight");
    test_support::ScreenHarness::expect_color(image, 320, 180, Color(0, 0, 1), 0.02f);
}

}  // namespace
