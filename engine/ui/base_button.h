// What every button shares: pressing by pointer or by "ui_accept" while focused, the toggle state, disabling,
// and the look state (normal, hover, pressed, hover_pressed, disabled) that drawing follows.
#pragma once

#include "engine/ui/control.h"

namespace eng {

class BaseButton : public Control {
  public:
    enum class DrawMode { NORMAL, HOVER, PRESSED, HOVER_PRESSED, DISABLED };

    explicit BaseButton(std::string name = "");

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle) { toggle_mode_ = toggle; }
    // The toggle state; setting it emits toggled when it changes.
    bool is_pressed() const { return pressed_state_; }
    void set_pressed(bool pressed);
    void set_pressed_no_signal(bool pressed) { pressed_state_ = pressed; }
    // Held down now, by the pointer or by the accept action.
    bool is_pressing() const { return pressing_mouse_ || pressing_key_; }
    // The pointer is over this button and nothing above it takes the pointer.
    bool is_hovered() const;
    DrawMode draw_mode() const;
    // Acts as if the press completed (a back request, for example).
    void press();

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

    void _gui_input(InputEvent& event) override;

  protected:
    // The state styles of this button's kind, "_mirrored" ones under right-to-left layout where the theme
    // has them.
    std::shared_ptr<StyleBox> state_style(std::string_view state) const;
    std::shared_ptr<StyleBox> draw_mode_style() const;

  private:
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool pressed_state_ = false;
    bool pressing_mouse_ = false;
    bool pressing_key_ = false;
};

}  // namespace eng
