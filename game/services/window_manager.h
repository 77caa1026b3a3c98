// Restores the desktop window's size, position and fullscreen state at start, writes them back at the end,
// and switches fullscreen on its action and on the options' switch.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/resources/window_settings.h"
#include "game/services/window_placement.h"

namespace game {

class WindowManager : public eng::Node {
  public:
    static constexpr eng::Vec2i DEFAULT_WINDOW_SIZE{WindowPlacement::DEFAULT_WIDTH,
                                                    WindowPlacement::DEFAULT_HEIGHT};
    static constexpr const char* SAVE_FILE_PATH = "nosync/window_settings";

    WindowManager();
    ~WindowManager() override;

    // The live service, or null outside a running game.
    static WindowManager* get();

    // Window management is on for this run.
    bool available() const { return available_; }
    // True whenever window management is off.
    bool is_fullscreen() const;
    void set_fullscreen(bool fullscreen);
    void toggle_fullscreen();

    // The record in use; null until it has been loaded.
    const std::shared_ptr<WindowSettings>& settings() const { return settings_; }

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
    void _input(eng::InputEvent& event) override;
    void _notification(int what) override;

  private:
    void load_settings();
    void apply_settings();
    void save_settings();
    std::vector<WindowPlacement::Display> connected_displays() const;

    bool available_ = false;
    bool saved_at_close_ = false;
    std::shared_ptr<WindowSettings> settings_;
};

}  // namespace game
