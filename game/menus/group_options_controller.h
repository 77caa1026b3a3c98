// The options screen group "GroupOptions": eight toggles for the player's settings, the language and
// credits buttons, the version and OK. A toggle writes its setting at once; OK saves the file.
#pragma once

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/menu_flow_group.h"

namespace eng {
class BaseButton;
class Button;
class CanvasLayer;
class Control;
class Label;
}  // namespace eng

namespace game {

class GroupOptionsController : public eng::Node2D, public MenuFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupOptions";

    GroupOptionsController();
    ~GroupOptionsController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::BaseButton* button_ok = nullptr;
    eng::Control* button_container = nullptr;
    // Its caption is the current language's own name.
    eng::Button* button_language = nullptr;
    eng::BaseButton* button_credits = nullptr;
    eng::BaseButton* check_button_fullscreen = nullptr;
    eng::BaseButton* check_button_music = nullptr;
    eng::BaseButton* check_button_sound_fx = nullptr;
    eng::BaseButton* check_button_no_time_limits = nullptr;
    eng::BaseButton* check_button_fast_hints = nullptr;
    eng::BaseButton* check_button_reduced_motion = nullptr;
    eng::BaseButton* check_button_high_contrast_text = nullptr;
    eng::BaseButton* check_button_large_text = nullptr;
    eng::Label* text_version = nullptr;
    eng::CanvasLayer* ui = nullptr;

    // --- The flow controller's operations --------------------------------------------------------
    // Both finish at once.
    eng::Task show_group() override;
    eng::Task hide_group() override;

    // --- Handlers ------------------------------------------------------------------------------
    // Saves, then leaves for the title a frame later.
    eng::Task _on_pressed_ok();
    void _on_pressed_language();
    void _on_pressed_credits();
    // Each writes its setting only when the toggle's state differs from it (fullscreen: on every change).
    void _on_toggled_fullscreen(bool on);
    void _on_toggled_music(bool on);
    void _on_toggled_sound_fx(bool on);
    void _on_toggled_no_time_limits(bool on);
    void _on_toggled_fast_hints(bool on);
    void _on_toggled_reduced_motion(bool on);
    void _on_toggled_high_contrast_text(bool on);
    void _on_toggled_large_text(bool on);

    void _ready() override;

  private:
    // Whether the play camera reports a screen whose longest edge exceeds 12 inches.
    static bool large_screen();
};

}  // namespace game
