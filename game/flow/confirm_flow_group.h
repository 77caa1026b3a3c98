// What the quit questions use of the confirm dialog: its three texts, its close, whether a question is open,
// and its two answers.
#pragma once

#include <string>

#include "engine/core/signal.h"

namespace game {

class ConfirmFlowGroup {
  public:
    virtual ~ConfirmFlowGroup() = default;
    // Opens the dialog with three texts the caller has translated; Cancel takes the focus.
    virtual void show_confirm(const std::string& message, const std::string& confirm,
                              const std::string& cancel) = 0;
    // Closes the dialog; a close of an open dialog emits pressed_cancel.
    virtual void hide_group() = 0;
    // A question is on screen and not answered yet.
    virtual bool is_open() const = 0;

    // The confirm button was pressed; the dialog closes right after.
    eng::Signal<> pressed_confirm;
    // The dialog has closed, whatever closed it (after a confirm too); once per close.
    eng::Signal<> pressed_cancel;
};

}  // namespace game
