/*
 * Binds to the button it is placed under and drives that button's look, sounds and press signals
 * from the button's own notices. Set-up gives the button private copies of its flat background
 * style and connects the handlers; later look changes go through set_hover_look, which recolours
 * the copy for the current direction. A completed press leaves as one of two signals, chosen by
 * whether the pointer is over the button. The back role acts by calling press() on the button, and
 * the handlers do nothing to the button while the reference to it is null.
 */
#include "game/widgets/button_minimum.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/input/input_map.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/widgets/widget_services.h"

namespace game {

namespace {

constexpr const char* NORMAL_STATES[] = {"normal", "hover", "hover_pressed", "pressed"};
constexpr const char* MIRRORED_STATES[] = {"normal_mirrored", "hover_mirrored", "hover_pressed_mirrored",
                                           "pressed_mirrored"};

// Copies the style so that recolouring it later touches this button alone and not others sharing
// the theme's style. The result is null for a missing style and for one that is not flat.
std::shared_ptr<eng::StyleBoxFlat> flat_copy(const std::shared_ptr<eng::StyleBox>& style) {
    if (!style) return nullptr;
    return std::dynamic_pointer_cast<eng::StyleBoxFlat>(style->duplicate());
}

}  // namespace

ButtonMinimum::ButtonMinimum() : ButtonMinimum(Settings{}) {}

ButtonMinimum::ButtonMinimum(Settings settings)
    : eng::Node("ButtonMinimum"), settings_(std::move(settings)) {}

ButtonMinimum* ButtonMinimum::attach(eng::BaseButton& button) { return attach(button, Settings{}); }

ButtonMinimum* ButtonMinimum::attach(eng::BaseButton& button, Settings settings) {
    return button.add<ButtonMinimum>(std::move(settings));
}

ButtonMinimum* ButtonMinimum::of(const eng::BaseButton& button) {
    for (const auto& child : button.children()) {
        if (auto* behaviour = dynamic_cast<ButtonMinimum*>(child.get())) return behaviour;
    }
    return nullptr;
}

void ButtonMinimum::_ready() { set_up(); }

void ButtonMinimum::set_up() {
    // A second run would connect every handler again, doubling sounds and press signals, and would
    // take copies of the copies. The flag is set only once a button is found, so a failed attempt
    // can be repeated.
    if (set_up_) return;
    auto* button = dynamic_cast<eng::BaseButton*>(parent());
    if (!button) {
        eng::logf("ButtonMinimum: '{}' is not placed under a button; it does nothing",
                  parent() ? parent()->name() : name());
        return;
    }
    set_up_ = true;
    button_ = button;
    auto* captioned = dynamic_cast<eng::Button*>(button);
    translates_ = !settings_.translation_key.empty() && captioned != nullptr;
    initial_z_index_ = button->z_index();

    button->visibility_changed.connect(this, [this] { on_visibility_changed(); });

    normal_copy_ = flat_copy(button->get_theme_stylebox("normal"));
    if (normal_copy_) {
        mirrored_copy_ = button->has_theme_stylebox("normal_mirrored")
                             ? flat_copy(button->get_theme_stylebox("normal_mirrored"))
                             : nullptr;
        // Reached when the theme has no mirrored style and also when it has one that is not flat,
        // so mirrored_copy_ is set whenever normal_copy_ is.
        if (!mirrored_copy_)
            mirrored_copy_ = std::dynamic_pointer_cast<eng::StyleBoxFlat>(normal_copy_->duplicate());
        idle_color_ = normal_copy_->bg_color();
        // The four states share one copy, so a single colour change shows in whichever state the
        // button is drawn.
        for (const char* state : NORMAL_STATES) button->add_theme_stylebox_override(state, normal_copy_);
        for (const char* state : MIRRORED_STATES) button->add_theme_stylebox_override(state, mirrored_copy_);
    } else if (captioned) {
        // Image buttons draw no background; a captioned one without a flat style keeps the theme's look.
        eng::logf("ButtonMinimum: button '{}' has no flat \"normal\" style; its look stays the theme's",
                  button->name());
    }

    localise();

    bool has_caption = captioned != nullptr;
    // Only a captioned button with neither text nor key keeps a narrower width. For the others a
    // minimum of 90 becomes 150, while 200 stays 200.
    if (translates_ || (has_caption && !captioned->text().empty()) || !has_caption) {
        eng::Vec2 minimum = button->custom_minimum_size();
        if (minimum.x < BUTTON_MINIMUM_WIDTH) {
            button->set_custom_minimum_size({BUTTON_MINIMUM_WIDTH, minimum.y});
        }
    }
    if (!settings_.force_font_group.empty()) {
        if (auto font = WidgetServices::get().font_by_group(settings_.force_font_group)) {
            button->add_theme_font_override("font", font);
        }
        // Sets the width outright, unlike the step above: with a forced font group a minimum of
        // 200 becomes 150, whether or not the font was found.
        button->set_custom_minimum_size({BUTTON_MINIMUM_WIDTH, button->custom_minimum_size().y});
    }

    // The pivot follows the centre, since a container sizes the button after set-up.
    on_resized();
    button->resized.connect(this, [this] { on_resized(); });
    button->mouse_entered.connect(this, [this] { on_mouse_entered(); });
    button->mouse_exited.connect(this, [this] { set_hover_look(false); });
    button->focus_entered.connect(this, [this] { on_focus_entered(); });
    button->focus_exited.connect(this, [this] { on_focus_exited(); });
    button->button_down.connect(this, [this] { on_button_down(); });
    button->pressed.connect(this, [this] { on_pressed(); });
    eng::Translations::instance().locale_changed.connect(this, [this](const std::string&) { localise(); });

    if (!settings_.allow_focus) button->set_focus_mode(eng::Control::FocusMode::NONE);
}

void ButtonMinimum::hide_button() {
    if (eng::BaseButton* button = button_.get()) button->hide();
}

void ButtonMinimum::hide_button(eng::BaseButton* button) {
    if (button == nullptr) return;
    if (ButtonMinimum* behaviour = of(*button)) {
        behaviour->hide_button();
    } else {
        button->hide();
    }
}

void ButtonMinimum::connect_pressed(eng::Node* owner, const std::function<void()>& handler) {
    // on_pressed emits just one of these two signals per press, so a handler connected to both
    // runs once for each.
    pressed_mouse.connect(owner, handler);
    pressed_controller.connect(owner, handler);
}

void ButtonMinimum::_on_locale_changed() { localise(); }

void ButtonMinimum::_on_button_up() { set_hover_look(false); }

void ButtonMinimum::localise() {
    eng::BaseButton* button = button_.get();
    auto* captioned = dynamic_cast<eng::Button*>(button);
    // Image buttons have neither caption nor icon to set here; a null button ends up here too,
    // since casting null gives null.
    if (!captioned) return;
    if (settings_.rtl_icon) {
        captioned->set_icon(captioned->is_layout_rtl() ? settings_.rtl_icon : settings_.ltr_icon);
    }
    if (translates_) {
        captioned->set_text(eng::Translations::instance().translate(settings_.translation_key));
    }
}

// Read at each look change, so a switch of the high-contrast setting shows at the button's next
// change of look. High contrast overrides transparency and gives a full alpha of 1.
float ButtonMinimum::background_alpha() const {
    return settings_.transparent && !WidgetServices::get().high_contrast_text() ? TRANSPARENT_ALPHA : 1.0f;
}

void ButtonMinimum::set_hover_look(bool hover) {
    eng::BaseButton* button = button_.get();
    if (!button) return;
    // Only the copy for the current layout direction is recoloured. Both directions share the idle
    // colour taken from the normal style, and its own alpha is replaced by background_alpha().
    const std::shared_ptr<eng::StyleBoxFlat>& copy = button->is_layout_rtl() ? mirrored_copy_ : normal_copy_;
    if (copy) {
        eng::Color c = hover ? hover_color_ : idle_color_;
        c.a = background_alpha();
        copy->set_bg_color(c);
    }
    if (!settings_.scale_on_hover) return;
    // One step above the z index found at set-up keeps the enlarged button over neighbours of the
    // same index. Counting from the stored value stops repeated hovers from adding up.
    button->set_z_index(initial_z_index_ + (hover ? 1 : 0));
    button->set_scale(eng::Vec2(hover ? HOVER_SCALE : 1.0f));
}

void ButtonMinimum::set_idle_look_at_rest() {
    set_hover_look(false);
    eng::BaseButton* button = button_.get();
    if (!button) return;
    // set_hover_look leaves the scale alone when scale_on_hover is off, so it is put back to 1
    // here in either case.
    button->set_scale(eng::Vec2(1.0f));
    if (settings_.scale_on_hover) button->set_z_index(initial_z_index_);
}

void ButtonMinimum::on_mouse_entered() {
    WidgetServices::get().play_sound("button_hover");
    set_hover_look(true);
}

// Focus alone does not change the look; it only sounds, and only in controller mode.
void ButtonMinimum::on_focus_entered() {
    if (WidgetServices::get().controller_mode()) WidgetServices::get().play_sound("button_hover");
}

void ButtonMinimum::on_focus_exited() {
    eng::BaseButton* button = button_.get();
    // While the pointer is still over the button the hover look stays, and mouse_exited ends it
    // later.
    if (button && !button->is_hovered()) set_hover_look(false);
}

void ButtonMinimum::on_button_down() {
    if (!settings_.silent) WidgetServices::get().play_sound("button_down");
    // This look outlasts the release. It ends when the pointer or the focus leaves, when the
    // button is shown again, or when a screen calls _on_button_up.
    set_hover_look(true);
}

void ButtonMinimum::on_pressed() {
    if (!settings_.silent) WidgetServices::get().play_sound("button_up");
    eng::BaseButton* button = button_.get();
    // The pointer's place at completion decides, not the device: a key press while the pointer
    // rests on the button counts as pressed_mouse.
    if (button && button->is_hovered()) {
        pressed_mouse.emit();
    } else {
        pressed_controller.emit();
    }
}

void ButtonMinimum::on_visibility_changed() {
    eng::BaseButton* button = button_.get();
    // The notice also comes when the button is hidden; only becoming visible resets the look, so a
    // button hidden while red and enlarged does not come back that way.
    if (button && button->is_visible_in_tree()) set_idle_look_at_rest();
}

void ButtonMinimum::on_resized() {
    // A button of 200 by 40 gets the pivot (100, 20), so the hover scale grows it evenly on all
    // sides instead of away from its corner.
    if (eng::BaseButton* button = button_.get()) button->set_pivot_offset(button->size() * 0.5f);
}

// Requiring visibility in the tree keeps back buttons on hidden screens from answering the same
// back request.
bool ButtonMinimum::back_role_active() const {
    eng::BaseButton* button = button_.get();
    return settings_.back_button && button && button->is_inside_tree() && button->is_visible_in_tree();
}

void ButtonMinimum::_notification(int what) {
    if (what == eng::NOTIFICATION_WM_GO_BACK_REQUEST && back_role_active()) button_->press();
}

void ButtonMinimum::_unhandled_input(eng::InputEvent& event) {
    if (!back_role_active()) return;
    if (!eng::Gui::global().input_map().event_is_action_pressed(event, "ui_cancel")) return;
    // Fetched before the press, because a handler may take this node out of the tree or change
    // screens; after press() no member is used.
    eng::SceneTree* tree = this->tree();
    button_->press();
    if (tree) tree->set_input_as_handled();
}

}  // namespace game
