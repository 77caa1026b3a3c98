/*
 * Plays whole runs of the game against a headless display and checks which window each run gets.
 * start() opens a run and end() closes it, while a settings file in the environment's user
 * directory carries the state from one run to the next. The platform name, the feature tags, the
 * user arguments and any stored file must be in place before start(), because the manager is added
 * to the tree there.
 */
#include "game/services/window_manager.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/notification.h"
#include "engine/data/record_json.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::WindowManager;
using game::WindowSettings;

// Goes through RecordJson instead of spelling out the JSON, so the stored rows follow the record's
// own field names and type tag.
std::string settings_text(int w, int h, int x, int y, bool fullscreen) {
    WindowSettings s;
    s.width = w, s.height = h, s.x = x, s.y = y, s.fullscreen = fullscreen;
    return eng::RecordJson::to_text(s);
}

struct WindowManagerTest : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<eng::Display> display;
    std::unique_ptr<eng::SceneTree> tree;
    // Points into the tree, so it is valid only from start() until the tree is next reset.
    WindowManager* manager = nullptr;

    // The F11 test reaches the manager through an input action, which needs the default key
    // bindings.
    void SetUp() override { eng::InputMap::global().load_default_actions(); }
    void TearDown() override {
        // The tree goes first, since its manager works on the display.
        tree.reset();
        display.reset();
        eng::Os::set_name_override(std::nullopt);
    }
    // A run of the game whose window opens at `start` (the screen is the headless 1920x1080).
    void start(eng::Vec2i size = {1280, 720}) {
        // A previous run's nodes must be gone before the next line replaces the display under
        // them.
        tree.reset();
        display = std::make_unique<eng::Display>(nullptr, size);
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true});
        eng::LogCapture quiet;  // the headless screen reports no real size
        manager = tree->root()->add<WindowManager>();
    }
    // The display outlives the run here; only the next start() or TearDown replaces it.
    void end() {
        tree->propagate_notification(eng::NOTIFICATION_WM_CLOSE_REQUEST);
        tree.reset();
    }
};

TEST_F(WindowManagerTest, AvailableOnlyForADesktopWindowAtItsConfiguredSizeOutsideCaptures) {
    const struct {
        std::vector<std::string> features, args;
        eng::Vec2i size;
        bool available;
    } cases[] = {
        {{"zandrel", "pc"}, {}, {1280, 720}, true},
        {{"zandrel", "mobile"}, {}, {1280, 720}, false},
        {{"zandrel", "pc"}, {}, {1000, 720}, false},
        {{"zandrel", "pc"}, {"--screenshot"}, {1280, 720}, false},
        {{"zandrel", "pc"}, {"--trailer"}, {1280, 720}, false},
    };
    for (const auto& c : cases) {
        // Tags and arguments change between rows, so each row sets both, even to an empty list,
        // before its run starts.
        eng::Os::set_features_override(c.features);
        eng::Os::set_user_args(c.args);
        start(c.size);
        EXPECT_EQ(manager->available(), c.available);
        if (!c.available) {
            // Without a window to manage the service reports fullscreen, yet the display itself is
            // not, and a toggle leaves it so.
            EXPECT_TRUE(manager->is_fullscreen());
            manager->toggle_fullscreen();
            EXPECT_FALSE(display->is_fullscreen());
        }
        end();
        EXPECT_EQ(std::filesystem::exists(environment.user / "nosync/window_settings"), c.available);
        // The first row leaves a settings file. If it stayed, the mobile row after it would find a
        // file and fail its check that none was written.
        std::filesystem::remove_all(environment.user / "nosync");
    }
}

// A windowed fallback is 1280x720 centred on the screen: (1920 - 1280) / 2 = 320 and (1080 - 720)
// / 2 = 180. The row one past the edge has 921 + 1000 = 1921, a pixel more than the screen is
// wide. Fullscreen rows leave size and position empty because those are not compared.
TEST_F(WindowManagerTest, StartStates) {
    const struct {
        const char* what;
        const char* platform;
        std::optional<std::string> file;
        bool fullscreen;
        eng::Vec2i size, position;
        const char* logged;
    } cases[] = {
        {"no file on Windows", "Windows", std::nullopt, true, {}, {}, nullptr},
        {"no file elsewhere", "Linux", std::nullopt, false, {1280, 720}, {320, 180}, nullptr},
        {"stored windowed",
         "Linux",
         settings_text(1000, 600, 40, 50, false),
         false,
         {1000, 600},
         {40, 50},
         nullptr},
        {"never placed",
         "Linux",
         settings_text(1000, 600, -1, 50, false),
         false,
         {1280, 720},
         {320, 180},
         nullptr},
        {"right edge one past",
         "Linux",
         settings_text(1000, 600, 921, 0, false),
         false,
         {1280, 720},
         {320, 180},
         nullptr},
        {"too small",
         "Linux",
         settings_text(200, 100, 40, 50, false),
         false,
         {1280, 720},
         {320, 180},
         nullptr},
        {"stored fullscreen", "Linux", settings_text(1000, 600, -5000, 3, true), true, {}, {}, nullptr},
        {"not a settings record",
         "Windows",
         "{\"type\": \"SoundsResource\", \"sounds\": {}}",
         true,
         {},
         {},
         "WindowManager: Invalid settings file, using defaults"},
        {"broken text",
         "Linux",
         "{{",
         false,
         {1280, 720},
         {320, 180},
         "WindowManager: Invalid settings file, using defaults"},
    };
    for (const auto& c : cases) {
        eng::Os::set_name_override(std::string(c.platform));
        // Drops the file of the row before, so that a row without one really starts with none.
        std::filesystem::remove_all(environment.user / "nosync");
        if (c.file) environment.user.write("nosync/window_settings", *c.file);
        // start() opens a capture of its own inside this one, so the check below relies on the
        // outer capture also hearing what is logged meanwhile.
        eng::LogCapture log;
        start();
        EXPECT_EQ(display->is_fullscreen(), c.fullscreen) << c.what;
        if (!c.fullscreen) {
            EXPECT_EQ(display->window_size(), c.size) << c.what;
            EXPECT_EQ(display->window_position(), c.position) << c.what;
        }
        // A row without a message makes no claim that the log stayed empty.
        if (c.logged) EXPECT_TRUE(log.contains(c.logged)) << c.what;
        tree.reset();
    }
}

// Three runs share one settings file: the first stores a moved and resized window, the second
// restores it and leaves in fullscreen, the third must open in fullscreen.
TEST_F(WindowManagerTest, TheWindowAsLeftIsTheWindowOfTheNextStart) {
    eng::Os::set_name_override(std::string("Linux"));
    start();
    // Changed on the display, behind the manager's back, as a user dragging the window would; the
    // manager has to pick it up when the run closes.
    display->set_window_size({900, 500});
    display->set_window_position({10, 20});
    end();
    start();
    EXPECT_EQ(display->window_size(), eng::Vec2i(900, 500));
    // The window opens at its configured size, restored from there to the stored one.
    EXPECT_EQ(display->window_position(), eng::Vec2i(10, 20));
    manager->toggle_fullscreen();
    end();
    start();
    EXPECT_TRUE(display->is_fullscreen());
}

TEST_F(WindowManagerTest, ToggleActionSwitchesFullscreenUnlessPaused) {
    // Linux without a file starts windowed, so the first press switches to fullscreen and the
    // second back.
    eng::Os::set_name_override(std::string("Linux"));
    start();
    auto press = [&] {
        auto e = std::make_unique<eng::InputEventKey>();
        e->keycode = SDLK_F11;
        e->pressed = true;
        tree->push_input(std::move(e));
        // A pushed event takes effect only once the tree steps.
        tree->step();
    };
    press();
    EXPECT_TRUE(manager->is_fullscreen());
    press();
    EXPECT_FALSE(manager->is_fullscreen());
    tree->set_paused(true);
    press();
    EXPECT_FALSE(manager->is_fullscreen());
    // Pausing holds back the key alone: a direct call still switches while the tree is paused.
    manager->set_fullscreen(true);
    EXPECT_TRUE(display->is_fullscreen());
}

}  // namespace
