// The desktop window service over a real (headless) window whose fullscreen the system refuses: the toggle
// changes nothing on screen, and the settings written at the end say what the window really was.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/notification.h"
#include "engine/data/record_json.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/render/window.h"
#include "game/services/window_manager.h"
#include "tests/game/services/frame_harness.h"

namespace {

TEST(WindowManagerWindow, ARefusedFullscreenIsSavedAsTheWindowThatStayed) {
    test::FrameEnvironment environment;
    // The platform name decides how a run without a settings file opens; under Linux it starts
    // windowed, which leaves F11 something to switch.
    eng::Os::set_name_override(std::string("Linux"));
    eng::InputMap::global().load_default_actions();
    eng::WindowOptions options;
    // The manager counts a window as its own to handle only at the configured size of 1280x720.
    options.size = {1280, 720};
    options.vsync = false;
    auto window = eng::Window::create(options);
    ASSERT_TRUE(window);
    {
        // Display gets only a raw pointer, so the block ends its life, and the tree's, before the
        // window's.
        eng::Display display(window.get());
        display.begin_frame();
        auto tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true});
        auto* manager = tree->root()->add<game::WindowManager>();
        ASSERT_TRUE(manager->available());
        // Read before the first key press, to be compared with the stored x and y at the end.
        const eng::Vec2i placed = display.window_position();
        // The second press starts from whatever the first left behind, so a flag flipped by the
        // refused switch would show here.
        for (int press = 0; press < 2; ++press) {
            auto key = std::make_unique<eng::InputEventKey>();
            key->keycode = SDLK_F11;
            key->pressed = true;
            tree->push_input(std::move(key));
            tree->step();
            // Events the system queued during the step must reach the display before its size is
            // read.
            for (SDL_Event e; SDL_PollEvent(&e);) display.handle_event(e);
            display.begin_frame();
            EXPECT_EQ(display.window_size(), eng::Vec2i(1280, 720)) << "F11 number " << press + 1;
            EXPECT_FALSE(manager->is_fullscreen()) << "F11 number " << press + 1;
        }
        tree->propagate_notification(eng::NOTIFICATION_WM_CLOSE_REQUEST);
        tree.reset();
        std::ifstream in(environment.user / game::WindowManager::SAVE_FILE_PATH);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // The cast gives null both for unreadable text and for a record of another type, so the
        // assertion prints the text.
        auto saved =
            std::dynamic_pointer_cast<game::WindowSettings>(eng::RecordJson::from_text(text, "saved"));
        ASSERT_TRUE(saved) << text;
        EXPECT_EQ(saved->width, 1280);
        EXPECT_EQ(saved->height, 720);
        EXPECT_FALSE(saved->fullscreen);
        EXPECT_EQ(eng::Vec2i(saved->x, saved->y), placed);
    }
    eng::Os::set_name_override(std::nullopt);
}

}  // namespace
