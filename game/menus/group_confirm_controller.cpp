#include "game/menus/group_confirm_controller.h"

#include "engine/ui/gui.h"

namespace game {

GroupConfirmController::GroupConfirmController() : eng::Node2D(NODE_NAME) {
    // The quit-to-title question is asked over a paused game.
    set_process_mode(eng::ProcessMode::ALWAYS);
}

void GroupConfirmController::_ready() {
    if (popup) popup->popup_hide.connect(this, [this] { _on_popup_hide(); });
    hide_group();
}

void GroupConfirmController::show_confirm(const std::string& message, const std::string& confirm,
                                          const std::string& cancel) {
    if (!open_) focus_before_ = eng::Gui::global().focus_owner();
    show();
    if (ui) ui->show();
    if (label_message) label_message->set_text(message);
    if (button_confirm) button_confirm->set_text(confirm);
    if (button_cancel) button_cancel->set_text(cancel);
    // Anchored at the centre, the pop-up keeps itself centred as the texts set its size.
    if (popup) popup->popup();
    open_ = true;
    if (button_cancel && button_cancel->is_visible_in_tree()) button_cancel->grab_focus();
}

void GroupConfirmController::hide_group() {
    // The pop-up closes first: its close notice runs the handlers before the group goes.
    if (popup && popup->is_open()) popup->close();
    if (popup) popup->hide();
    if (ui) ui->hide();
    hide();
}

void GroupConfirmController::_on_pressed_confirm() {
    std::weak_ptr<void> alive = lifetime_token();
    pressed_confirm.emit();
    // A handler may have closed the dialog already; the close below then finds nothing open.
    if (alive.expired()) return;
    if (popup) popup->close();
}

void GroupConfirmController::_on_pressed_cancel() {
    if (popup) popup->close();
}

void GroupConfirmController::_on_popup_hide() {
    // One notice per question: only the close of an open dialog counts.
    if (!open_) return;
    open_ = false;
    std::weak_ptr<void> alive = lifetime_token();
    pressed_cancel.emit();
    if (alive.expired()) return;
    hide_group();
    restore_focus();
}

void GroupConfirmController::restore_focus() {
    eng::Control* before = focus_before_.get();
    focus_before_ = nullptr;
    eng::Control* now = eng::Gui::global().focus_owner();
    // The answers may still hold it: the pop-up hears of its close before its buttons do.
    const bool ours = now == nullptr || (popup && popup->is_ancestor_of(now));
    if (before && ours && before->is_visible_in_tree()) before->grab_focus();
}

}  // namespace game
