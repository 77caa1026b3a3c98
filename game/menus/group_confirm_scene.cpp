/*
 * Assembles the confirm dialog and wires its two answers to the controller. The message and the
 * captions stay unset here, because show_confirm writes them for each question. The controller
 * connects to the pop-up's close notice in _ready, so the pointers must be in place before the
 * group enters a tree.
 */
#include "game/menus/group_confirm_scene.h"

#include "engine/ui/h_box_container.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/group_confirm_controller.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/text_button.h"

namespace game {

namespace {

using eng::Control;

// Both answers are made here and differ in their name, their back flag and the member function
// they call. The press handler holds copies of the controller and member pointers, so it doesn't
// depend on this call's arguments.
eng::Button* answer(Control* parent, const char* name, bool back, GroupConfirmController* g,
                    void (GroupConfirmController::*handler)()) {
    return add_text_button(*parent, name, {.back_button = back}, g, [g, handler] { (g->*handler)(); });
}

}  // namespace

std::unique_ptr<GroupConfirmController> GroupConfirmScene::build() {
    auto group = std::make_unique<GroupConfirmController>();
    GroupConfirmController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    ui->set_layer(UI_LAYER);
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* popup = panel->add<eng::PopupPanel>("Popup");
    // Centred, and kept centred as its texts change its size.
    popup->set_anchors_preset(Control::Preset::CENTER);
    // Growth in both directions shares added size around the centre anchor: a text that needs 40
    // more in height moves the top up by 20 and the bottom down by 20.
    popup->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BOTH);
    g->popup = popup;

    auto* column = popup->add<eng::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 28);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* message = column->add<eng::Label>("LabelMessage");
    message->add_theme_font_size_override("font_size", MESSAGE_FONT_SIZE);
    message->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    message->set_autowrap(true);
    // The wrapping needs a definite width. The zero leaves the height to the number of lines, and
    // the pop-up grows with it.
    message->set_custom_minimum_size({MESSAGE_WIDTH, 0.0f});
    message->set_mouse_filter(Control::MouseFilter::IGNORE);
    g->label_message = message;

    auto* row = column->add<eng::HBoxContainer>("Answers");
    row->add_theme_constant_override("separation", 24);
    // Keeps the pair of buttons at its own width in the middle of the column, not stretched to the
    // width of the message.
    row->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    row->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Cancel answers the back request and the cancel action, so backing out of the question never quits.
    g->button_confirm = answer(row, "ButtonConfirm", false, g, &GroupConfirmController::_on_pressed_confirm);
    g->button_cancel = answer(row, "ButtonCancel", true, g, &GroupConfirmController::_on_pressed_cancel);
    return group;
}

}  // namespace game
