// The behaviour every button of the game's screens carries: a translated caption, a minimum width, the hover
// look (red and slightly larger), the interface sounds, press notices that tell a pointer press from any
// other, an optional back-button role and hide_button. It lives as a child node of the button it serves, so
// one behaviour fits every button kind (captioned, toggle or image).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/ui/base_button.h"
#include "engine/ui/style_box_flat.h"

namespace game {

class ButtonMinimum : public eng::Node {
  public:
    static constexpr float BUTTON_MINIMUM_WIDTH = 150.0f;
    static constexpr float HOVER_SCALE = 1.06f;
    static constexpr float TRANSPARENT_ALPHA = 0.45f;

    // What a screen sets per button; fixed once the button is set up.
    struct Settings {
        std::string translation_key;
        // A font group whose font the button always uses, whatever the language.
        std::string force_font_group;
        bool back_button = false;
        std::shared_ptr<eng::Texture> ltr_icon;
        // Icons switch with the direction only when this one is set.
        std::shared_ptr<eng::Texture> rtl_icon;
        bool scale_on_hover = true;
        bool allow_focus = true;
        bool transparent = false;
        // No "button_down" and "button_up" ("button_hover" still plays).
        bool silent = false;
    };

    ButtonMinimum();
    explicit ButtonMinimum(Settings settings);

    // Gives `button` the behaviour; it is set up at once when the button is already in the tree.
    static ButtonMinimum* attach(eng::BaseButton& button);
    static ButtonMinimum* attach(eng::BaseButton& button, Settings settings);
    // The behaviour of a button, or null when it has none.
    static ButtonMinimum* of(const eng::BaseButton& button);

    const Settings& settings() const { return settings_; }
    // The button served; null before the behaviour is placed under one.
    eng::BaseButton* button() const { return button_.get(); }
    // Whether the caption follows translation_key.
    bool translates() const { return translates_; }

    // Hides the button; showing it again is the screen's making it visible.
    void hide_button();
    // Hides `button` through its behaviour where it has one, plainly where it has none; null is let be.
    static void hide_button(eng::BaseButton* button);
    // Calls `handler`, while `owner` lives, on every completed press: by pointer and otherwise alike.
    void connect_pressed(eng::Node* owner, const std::function<void()>& handler);
    // Localises again: the icon for the direction, the caption from the key.
    void _on_locale_changed();
    // Gives the button its idle look (a screen may attach it to the release).
    void _on_button_up();

    // A press completed while the pointer was over the button.
    eng::Signal<> pressed_mouse;
    // A press completed while it was not: keyboard, controller, the back role.
    eng::Signal<> pressed_controller;

    void _ready() override;
    void _notification(int what) override;
    void _unhandled_input(eng::InputEvent& event) override;

  private:
    void set_up();
    void localise();
    void set_hover_look(bool hover);
    void set_idle_look_at_rest();
    bool back_role_active() const;
    float background_alpha() const;
    void on_mouse_entered();
    void on_focus_entered();
    void on_focus_exited();
    void on_button_down();
    void on_pressed();
    void on_visibility_changed();
    void on_resized();

    Settings settings_;
    eng::Ref<eng::BaseButton> button_;
    bool set_up_ = false;
    bool translates_ = false;
    int initial_z_index_ = 0;
    std::shared_ptr<eng::StyleBoxFlat> normal_copy_;
    std::shared_ptr<eng::StyleBoxFlat> mirrored_copy_;
    eng::Color idle_color_;
    eng::Color hover_color_{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace game
