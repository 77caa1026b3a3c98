// The confirm dialog "GroupConfirm": a yes-or-no question in a modal pop-up that keeps working while the
// game is paused.
#pragma once

#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_panel.h"
#include "game/flow/confirm_flow_group.h"

namespace game {

class GroupConfirmController : public eng::Node2D, public ConfirmFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupConfirm";

    GroupConfirmController();

    // Set by the scene.
    eng::PopupPanel* popup = nullptr;
    eng::Label* label_message = nullptr;
    eng::Button* button_confirm = nullptr;
    eng::Button* button_cancel = nullptr;
    eng::CanvasLayer* ui = nullptr;

    void show_confirm(const std::string& message, const std::string& confirm,
                      const std::string& cancel) override;
    void hide_group() override;
    bool is_open() const override { return open_; }

    void _on_pressed_confirm();
    void _on_pressed_cancel();
    // The pop-up's close notice, whatever closed it.
    void _on_popup_hide();

    void _ready() override;

  private:
    void restore_focus();

    // Set from the opening to the close, so one question gives one close notice however it is closed.
    bool open_ = false;
    // The control that had the focus before the question, given it back when the dialog closes.
    eng::Ref<eng::Control> focus_before_;
};

}  // namespace game
