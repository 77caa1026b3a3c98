/*
 * Assembles the options screen's widgets and wires each one to its handler on the controller. The
 * local toggle() gives the setting switches the same look and connection, while MenuColumn
 * supplies the dimmed column, heading, rows and buttons. build() fills the controller's widget
 * pointers along the way, and the controller relies on them when it opens or closes the screen.
 * The states of the toggles, the language caption and the version text are left empty here, since
 * show_group() sets them at each opening.
 */
#include "game/menus/group_options_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle_button.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/fitted_scroll_container.h"
#include "game/menus/group_options_controller.h"
#include "game/menus/menu_column.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"

namespace game {

namespace {

using eng::Control;
using ToggleHandler = void (GroupOptionsController::*)(bool);

// Takes the handler as a pointer to member, so one function serves all the switches. The result
// belongs to the tree under `parent`; callers keep it only to reach the widget.
eng::ToggleButton* toggle(Control* parent, const char* name, const char* key, GroupOptionsController* group,
                          ToggleHandler handler) {
    auto* t = parent->add<eng::ToggleButton>(name);
    t->set_toggle_mode(true);
    t->set_focus_mode(Control::FocusMode::ALL);
    // Only the width is fixed; a height of 0 leaves it to the text and theme.
    t->set_custom_minimum_size(eng::Vec2(GroupOptionsScene::TOGGLE_WIDTH, 0.0f));
    t->add_theme_font_size_override("font_size", GroupOptionsScene::TOGGLE_FONT_SIZE);
    ButtonMinimum::Settings settings;
    settings.translation_key = key;
    ButtonMinimum::attach(*t, settings);
    // The group is passed as the connection's owner as well as captured, and the signal's new
    // state goes straight to the handler as `on`.
    t->toggled.connect(group, [group, handler](bool on) { (group->*handler)(on); });
    return t;
}

}  // namespace

std::unique_ptr<GroupOptionsController> GroupOptionsScene::build() {
    auto group = std::make_unique<GroupOptionsController>();
    GroupOptionsController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* column = MenuColumn::add(*panel, "ButtonContainer", 14);
    // The controller shows and hides this column as a whole, which takes the heading, the toggles
    // and the button row with it. The version label is outside it and follows the UI layer
    // instead.
    g->button_container = column;
    MenuColumn::add_heading(*column, "Heading", "OPTIONS", HEADING_FONT_SIZE);

    // On a short screen the toggles scroll, and the heading and the buttons below stay in view.
    auto* scroll = column->add<FittedScrollContainer>("ToggleScroll");
    eng::FlowContainer* toggles = MenuColumn::add_row(*scroll, "Toggles");
    // With toggles 380 wide and gaps of 12, two columns need 772 units and three need 1164, as
    // long as no caption asks for more than the minimum width.
    toggles->add_theme_constant_override("h_separation", 12);
    toggles->add_theme_constant_override("v_separation", 12);
    // Each field, key and handler must name the same setting: show_group() sets the state through
    // the field, and a press writes it through the handler.
    g->check_button_music =
        toggle(toggles, "CheckButtonMusic", "MUSIC", g, &GroupOptionsController::_on_toggled_music);
    g->check_button_sound_fx = toggle(toggles, "CheckButtonSoundFx", "SOUND_EFFECTS", g,
                                      &GroupOptionsController::_on_toggled_sound_fx);
    g->check_button_fullscreen = toggle(toggles, "CheckButtonFullscreen", "FULLSCREEN", g,
                                        &GroupOptionsController::_on_toggled_fullscreen);
    g->check_button_no_time_limits = toggle(toggles, "CheckButtonNoTimeLimits", "NO_TIME_LIMITS", g,
                                            &GroupOptionsController::_on_toggled_no_time_limits);
    g->check_button_fast_hints = toggle(toggles, "CheckButtonFastHints", "FAST_HINTS", g,
                                        &GroupOptionsController::_on_toggled_fast_hints);
    g->check_button_reduced_motion = toggle(toggles, "CheckButtonReducedMotion", "REDUCED_MOTION", g,
                                            &GroupOptionsController::_on_toggled_reduced_motion);
    g->check_button_high_contrast_text = toggle(toggles, "CheckButtonHighContrastText", "HIGH_CONTRAST_TEXT",
                                                g, &GroupOptionsController::_on_toggled_high_contrast_text);
    g->check_button_large_text = toggle(toggles, "CheckButtonLargeText", "LARGE_TEXT", g,
                                        &GroupOptionsController::_on_toggled_large_text);

    // A row that breaks in two on a narrow screen.
    eng::FlowContainer* row = MenuColumn::add_row(*column, "MenuRow");
    row->add_theme_constant_override("h_separation", 16);
    row->add_theme_constant_override("v_separation", 12);
    // The language button shows the language's own name, set when the screen opens.
    g->button_language =
        MenuColumn::add_button(*row, "ButtonLanguage", {}, g, [g] { g->_on_pressed_language(); });
    g->button_credits = MenuColumn::add_button(*row, "ButtonCredits", {.translation_key = "CREDITS"}, g,
                                               [g] { g->_on_pressed_credits(); });

    // OK is the screen's back button: Esc, a controller's B and the system's back close the options.
    g->button_ok = MenuColumn::add_button(*row, "ButtonOk", {.translation_key = "OK", .back_button = true}, g,
                                          [g] { g->_on_pressed_ok(); });

    // The version keeps to a corner, out of the way of the buttons.
    auto* version = panel->add<eng::Label>("TextVersion");
    version->add_theme_font_size_override("font_size", VERSION_FONT_SIZE);
    // Anchored to the corner, so the offsets below are distances from the left and bottom edges of
    // the panel.
    version->set_anchors_preset(Control::Preset::BOTTOM_LEFT);
    // Top and bottom offsets are equal, both -12 with a margin of 24, so the label starts with no
    // height and grows upwards and to the right from that line. Longer text or a larger font
    // therefore never pushes it off the bottom edge.
    version->set_grow_direction(Control::GrowDirection::END, Control::GrowDirection::BEGIN);
    version->set_offset(eng::SIDE_LEFT, MenuColumn::EDGE_MARGIN);
    version->set_offset(eng::SIDE_BOTTOM, -MenuColumn::EDGE_MARGIN * 0.5f);
    version->set_offset(eng::SIDE_TOP, -MenuColumn::EDGE_MARGIN * 0.5f);
    // The label takes no pointer input, so it cannot swallow a press meant for something beneath
    // it.
    version->set_mouse_filter(Control::MouseFilter::IGNORE);
    g->text_version = version;
    return group;
}

}  // namespace game
