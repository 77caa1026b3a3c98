// The two quit questions and their answers.
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "game/flow/flow_controller.h"
#include "game/flow/flow_controller_jumps.h"

namespace game {

namespace {

// Asks the player to confirm leaving the program or the current game, and acts on the answer. Both
// questions share one dialog, so each connects its own pair of handlers when it is asked, and
// connecting a pair first drops the one before. The game question also pauses the scene tree, and
// both of its answers unpause it.
std::string tr(std::string_view key) { return eng::Translations::instance().translate(key); }

void set_paused(bool paused) {
    if (eng::SceneTree* tree = eng::SceneTree::current()) tree->set_paused(paused);
}

}  // namespace

void FlowControllerJumps::confirm_app_quit() {
    ConfirmFlowGroup* dialog = scene_->confirm();
    if (dialog == nullptr) {
        eng::log("confirm_app_quit: the scene has no confirm dialog; nothing is asked");
        return;
    }
    // A question already open keeps its text and handlers; asking again changes nothing, even if
    // the open one is the other question.
    if (dialog->is_open()) return;
    dialog->show_confirm(tr("QUIT_TO_DESKTOP"), tr("QUIT"), tr("CANCEL"));
    connect_answers(*dialog, &FlowControllerJumps::_on_app_quit_confirm,
                    &FlowControllerJumps::_on_app_quit_cancel);
}

void FlowControllerJumps::_on_app_quit_confirm() {
    if (eng::SceneTree* tree = eng::SceneTree::current()) tree->quit();
}

void FlowControllerJumps::_on_app_quit_cancel() { disconnect_answers(); }

void FlowControllerJumps::confirm_game_quit(std::string group_name) {
    FlowController* controller = flow("confirm_game_quit");
    ConfirmFlowGroup* dialog = scene_->confirm();
    if (controller == nullptr) return;
    if (dialog == nullptr) {
        eng::log("confirm_game_quit: the scene has no confirm dialog; nothing is asked");
        return;
    }
    if (dialog->is_open()) return;
    // Stored only once the question is certain to be asked; the confirm handler, which runs in a
    // later call, reads it back for jump_to_title.
    controller->quit_group_name = std::move(group_name);
    set_paused(true);
    dialog->show_confirm(tr("QUIT_TO_TITLE"), tr("QUIT"), tr("CANCEL"));
    connect_answers(*dialog, &FlowControllerJumps::_on_game_quit_confirm,
                    &FlowControllerJumps::_on_game_quit_cancel);
}

void FlowControllerJumps::_on_game_quit_confirm() {
    // Unpaused before the jump starts, so the transition does not begin in a paused tree.
    set_paused(false);
    // The close answers pressed_cancel at once, which disconnects both handlers.
    if (ConfirmFlowGroup* dialog = scene_->confirm()) dialog->hide_group();
    if (FlowController* controller = flow("_on_game_quit_confirm"))
        jump_to_title(controller->quit_group_name);
}

void FlowControllerJumps::_on_game_quit_cancel() {
    set_paused(false);
    // Disconnected before hiding, because the close answers pressed_cancel and would otherwise
    // enter this handler again.
    disconnect_answers();
    if (ConfirmFlowGroup* dialog = scene_->confirm()) dialog->hide_group();
}

void FlowControllerJumps::connect_answers(ConfirmFlowGroup& dialog, void (FlowControllerJumps::*on_confirm)(),
                                          void (FlowControllerJumps::*on_cancel)()) {
    // Drops the pair of an earlier question first; with both pairs connected, one press would
    // answer two questions.
    disconnect_answers();
    answered_ = &dialog;
    // Owned by the flow controller, which owns these jumps: freed with it, the handlers are never called.
    eng::Node* owner = FlowController::get();
    // The returned connections are kept because disconnect_answers needs them to remove exactly
    // these two handlers.
    on_confirm_ = dialog.pressed_confirm.connect(owner, [this, on_confirm] { (this->*on_confirm)(); });
    on_cancel_ = dialog.pressed_cancel.connect(owner, [this, on_cancel] { (this->*on_cancel)(); });
}

// Can be called with nothing connected: answered_ is then null and the fields are just cleared
// again.
void FlowControllerJumps::disconnect_answers() {
    // A dialog freed meanwhile took its signals with it.
    if (answered_ != nullptr && scene_->confirm() == answered_) {
        answered_->pressed_confirm.disconnect(on_confirm_);
        answered_->pressed_cancel.disconnect(on_cancel_);
    }
    answered_ = nullptr;
    on_confirm_ = {};
    on_cancel_ = {};
}

}  // namespace game
