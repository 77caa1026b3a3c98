/*
 * Turns pointer and accept-key events into button signals and picks the style for the current
 * state. A press begins on the down event and completes on release through press(), which flips
 * the toggle state first and then emits pressed. Handlers may destroy the button, so a lifetime
 * token is checked after an emit before members are used again.
 */
#include "engine/ui/base_button.h"

#include "engine/input/input_map.h"
#include "engine/ui/gui.h"

namespace eng {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
    set_mouse_filter(MouseFilter::STOP);
}

void BaseButton::set_disabled(bool disabled) {
    disabled_ = disabled;
    // Disabling in the middle of a press drops it without button_up or pressed, and a later
    // release finds nothing to finish. The toggle state is kept.
    if (disabled) {
        pressing_mouse_ = pressing_key_ = false;
    }
}

void BaseButton::set_pressed(bool pressed_now) {
    if (pressed_now == pressed_state_) {
        return;
    }
    pressed_state_ = pressed_now;
    toggled.emit(pressed_now);
}

bool BaseButton::is_hovered() const { return Gui::global().hovered() == this && is_visible_in_tree(); }

BaseButton::DrawMode BaseButton::draw_mode() const {
    if (disabled_) {
        return DrawMode::DISABLED;
    }
    // A mouse press looks down only while the pointer is over the button, though dragging off does
    // not cancel it. A key press has no such condition.
    bool down = pressing_key_ || (pressing_mouse_ && is_pointer_over()) || (toggle_mode_ && pressed_state_);
    if (down) {
        return is_hovered() ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
    }
    return is_hovered() ? DrawMode::HOVER : DrawMode::NORMAL;
}

void BaseButton::press() {
    std::weak_ptr<void> alive = lifetime_token();
    if (toggle_mode_) {
        // Emits toggled before pressed, so handlers of pressed already see the new state.
        set_pressed(!pressed_state_);
    }
    if (!alive.expired()) {
        pressed.emit();
    }
}

void BaseButton::_gui_input(InputEvent& event) {
    InputMap& map = Gui::global().input_map();
    if (auto* b = event.as<InputEventMouseButton>(); b && b->button == 1) {
        // Accepted before the disabled check, so a disabled button still takes the click.
        accept_event();
        if (disabled_) {
            return;
        }
        if (b->pressed && !pressing_mouse_) {
            pressing_mouse_ = true;
            button_down.emit();
        } else if (!b->pressed && pressing_mouse_) {
            // Cleared before the signal, so that handlers see is_pressing() without this press.
            pressing_mouse_ = false;
            std::weak_ptr<void> alive = lifetime_token();
            button_up.emit();
            // Letting go outside the button emits button_up but does not press.
            if (!alive.expired() && has_point(b->position)) {
                press();
            }
        }
        return;
    }
    if (!map.event_is_action(event, "ui_accept")) {
        return;
    }
    if (map.event_is_action_pressed(event, "ui_accept")) {
        accept_event();
        if (!disabled_ && !pressing_key_) {
            pressing_key_ = true;
            button_down.emit();
        }
    } else if (map.event_is_action_released(event, "ui_accept")) {
        // A release whose press did not start here is left unaccepted.
        if (pressing_key_) {
            accept_event();
            pressing_key_ = false;
            std::weak_ptr<void> alive = lifetime_token();
            button_up.emit();
            if (!alive.expired()) {
                press();
            }
        }
    } else {
        accept_event();  // a held accept key's repeats stay with the button
    }
}

std::shared_ptr<StyleBox> BaseButton::state_style(std::string_view state) const {
    if (is_layout_rtl()) {
        // Under right-to-left layout "normal" looks for "normal_mirrored" first and falls back to
        // the plain style.
        std::string mirrored = std::string(state) + "_mirrored";
        if (has_theme_stylebox(mirrored)) {
            return get_theme_stylebox(mirrored);
        }
    }
    return get_theme_stylebox(state);
}

std::shared_ptr<StyleBox> BaseButton::draw_mode_style() const {
    switch (draw_mode()) {
        case DrawMode::NORMAL:
            return state_style("normal");
        case DrawMode::HOVER:
            return state_style("hover");
        case DrawMode::PRESSED:
            return state_style("pressed");
        case DrawMode::HOVER_PRESSED:
            // The fallback goes through state_style() too, so it can still be mirrored.
            return has_theme_stylebox("hover_pressed") ? state_style("hover_pressed")
                                                       : state_style("pressed");
        case DrawMode::DISABLED:
            return state_style("disabled");
    }
    return nullptr;
}

}  // namespace eng
