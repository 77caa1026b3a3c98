/*
 * Restores the window's size, position and fullscreen state at start and writes them back when the
 * game closes. _ready decides whether this run manages the window at all; the outcome in
 * available_ then gates saving, toggling and the shortcut. Loading must come before applying,
 * since applying reads the settings that loading creates. Saving happens on the close request, or
 * on leaving the tree if no such request came, with saved_at_close_ shared between the two.
 */
#include "game/services/window_manager.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/data/record_file.h"
#include "engine/data/user_data.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "game/game_arguments.h"

namespace game {

namespace {
WindowManager* instance = nullptr;
}

WindowManager::WindowManager() : eng::Node("WindowManager") {}

WindowManager::~WindowManager() {
    // Clears the pointer only if it is still this object, so destroying an older manager doesn't
    // unregister a newer one.
    if (instance == this) instance = nullptr;
}

WindowManager* WindowManager::get() { return instance; }

void WindowManager::_enter_tree() { instance = this; }

void WindowManager::_exit_tree() {
    // The program's loop sends the close notice while the window still exists; a tree torn down without it
    // (tests, a crash path) writes here if it still can.
    if (!saved_at_close_) save_settings();
    if (instance == this) instance = nullptr;
}

void WindowManager::_notification(int what) {
    if (what == eng::NOTIFICATION_WM_CLOSE_REQUEST && !saved_at_close_) {
        save_settings();
        saved_at_close_ = true;
    }
}

void WindowManager::_ready() {
    eng::Display* display = eng::Display::current();
    available_ = eng::Os::has_feature("pc") && display != nullptr;
    if (!available_) return;
    // A window the platform or the player sized otherwise is left alone for the whole run.
    const eng::ProjectSettings& project = eng::ProjectSettings::current();
    const eng::Vec2i start_size = display->window_size();
    // A difference in either dimension is enough: with an override of 1280 x 720, a window
    // starting at 1280 x 800 is not managed. Clearing available_ also keeps save_settings from
    // overwriting the stored placement.
    if (start_size.x != project.window_override_width || start_size.y != project.window_override_height) {
        available_ = false;
        return;
    }
    if (is_capture_run()) {
        available_ = false;
        return;
    }
    load_settings();
    apply_settings();
}

void WindowManager::load_settings() {
    // Defaults come first, so settings_ is set on every way out. A missing file keeps them
    // silently; one that can't be resolved, read or cast to WindowSettings keeps them and logs.
    settings_ = std::make_shared<WindowSettings>(eng::Os::name() == "Windows");
    if (!eng::UserData::exists(SAVE_FILE_PATH)) return;
    auto file = eng::UserData::resolve(SAVE_FILE_PATH);
    auto loaded = file ? eng::RecordFile::load(*file, eng::RecordFile::Cache::BYPASS) : nullptr;
    if (auto stored = std::dynamic_pointer_cast<WindowSettings>(loaded)) {
        settings_ = stored;
    } else {
        eng::log("WindowManager: Invalid settings file, using defaults");
    }
}

// Keeps the order of screen_areas(), because apply_settings picks the home display from this list
// by the current screen's index.
std::vector<WindowPlacement::Display> WindowManager::connected_displays() const {
    std::vector<WindowPlacement::Display> displays;
    for (const eng::Rect2& area : eng::Display::current()->screen_areas()) {
        displays.push_back({eng::Vec2i(area.position), eng::Vec2i(area.size)});
    }
    return displays;
}

void WindowManager::apply_settings() {
    eng::Display* display = eng::Display::current();
    const std::vector<WindowPlacement::Display> displays = connected_displays();
    WindowPlacement::Stored stored{settings_->width, settings_->height, settings_->x, settings_->y,
                                   settings_->fullscreen};
    const WindowPlacement::Display& home = displays[static_cast<size_t>(display->current_screen())];
    const WindowPlacement::Result placed = WindowPlacement::place(stored, displays, home);
    // For fullscreen the placed size and position are not used.
    if (placed.fullscreen) {
        display->set_fullscreen(true);
        return;
    }
    // Fullscreen is left first, so the size and position that follow go to an ordinary window.
    display->set_fullscreen(false);
    display->set_window_size(placed.size);
    display->set_window_position(placed.position);
}

void WindowManager::save_settings() {
    eng::Display* display = eng::Display::current();
    // _exit_tree can call this when the window was never managed or the display is already gone;
    // nothing is written then.
    if (!available_ || !settings_ || display == nullptr) return;
    const eng::Vec2i size = display->window_size();
    const eng::Vec2i position = display->window_position();
    settings_->width = size.x;
    settings_->height = size.y;
    settings_->x = position.x;
    settings_->y = position.y;
    settings_->fullscreen = display->is_fullscreen();
    // The write is tried only if make_dir succeeds. A failure of either is just logged, so closing
    // goes on.
    const bool saved =
        eng::UserData::make_dir("nosync") && eng::RecordFile::save_user(settings_, SAVE_FILE_PATH);
    if (!saved) eng::logf("WindowManager: Failed to save window settings - Error: {}", errno);
}

// An unmanaged window or a missing display counts as fullscreen, so callers can get true where
// set_fullscreen would do nothing.
bool WindowManager::is_fullscreen() const {
    eng::Display* display = eng::Display::current();
    return !available_ || display == nullptr || display->is_fullscreen();
}

void WindowManager::set_fullscreen(bool fullscreen) {
    if (!available_) return;
    eng::Display::current()->set_fullscreen(fullscreen);
}

void WindowManager::toggle_fullscreen() {
    if (!available_) return;
    eng::Display* display = eng::Display::current();
    display->set_fullscreen(!display->is_fullscreen());
}

void WindowManager::_input(eng::InputEvent& event) {
    // While the window isn't managed, the key press is left unhandled for other nodes; it is
    // marked as handled only after a toggle.
    if (!available_ || !eng::InputMap::global().event_is_action_pressed(event, "toggle_fullscreen")) return;
    toggle_fullscreen();
    if (tree() != nullptr) tree()->set_input_as_handled();
}

}  // namespace game
