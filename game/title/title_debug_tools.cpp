// The title's debug buttons and what they do.
#include "game/title/title_debug_tools.h"

#include "engine/ui/button.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/debug_tools.h"
#include "game/flow/flow_controller.h"
#include "game/services/audio_manager.h"
#include "game/services/save_data.h"
#include "game/title/button_play_vbox.h"
#include "game/title/group_title_controller.h"

namespace game {

void GroupTitleController::_on_pressed_expansion() {
    // Like the other handlers here, this does nothing when its service does not exist.
    if (SaveData* save = SaveData::get()) save->debug_switch_expansion();
}

void GroupTitleController::_on_pressed_give_puzzle() {
    if (FlowController* flow = FlowController::get()) flow->debug_free_puzzle();
    // Comes after the flow's change, so the Play button's text is refreshed from the new state.
    if (button_play_vbox) button_play_vbox->update_text();
}

void GroupTitleController::_on_pressed_final_puzzle() {
    if (FlowController* flow = FlowController::get()) flow->debug_final_puzzle();
}

void GroupTitleController::_on_pressed_reset_achievements() {
    FlowController* flow = FlowController::get();
    // The flash and the sound come before the reset. The sound depends only on the audio service
    // and plays even without a flow controller.
    if (flow) flow->flash();
    if (AudioManager* audio = AudioManager::get()) audio->play("spin");
    if (flow) flow->debug_reset_achievements();
}

void GroupTitleController::_on_pressed_reset() {
    if (FlowController* flow = FlowController::get()) flow->debug_reset_game();
}

void add_title_debug_tools(GroupTitleController& group, eng::Control& panel) {
    // The top left holds the piece counter, the top centre the logo, the right the pop-up's test button.
    add_debug_readout(panel, eng::Control::Preset::BOTTOM_RIGHT);
    DebugButtons* strip = add_debug_buttons(panel, eng::Control::Preset::CENTER_LEFT);
    // The button callbacks run long after this function has returned, so they hold a copy of this
    // pointer and of the handler, not references to locals. The group must be alive whenever a
    // button is pressed.
    GroupTitleController* g = &group;
    // Taking the handler as a member pointer lets one helper wire every button of the strip.
    auto button = [strip, g](const char* name, const char* text, void (GroupTitleController::*handler)()) {
        add_debug_button(*strip, name, text)->pressed.connect(g, [g, handler] { (g->*handler)(); });
    };
    // The expansion handler gets no button in this strip.
    button("DebugGivePiece", "+1 piece", &GroupTitleController::_on_pressed_give_puzzle);
    button("DebugFinalPuzzle", "Final puzzle", &GroupTitleController::_on_pressed_final_puzzle);
    button("DebugResetAchievements", "Reset achievements",
           &GroupTitleController::_on_pressed_reset_achievements);
    button("DebugReset", "Reset game", &GroupTitleController::_on_pressed_reset);
    // Goes onto the group itself, not onto the panel that holds the readout and the strip.
    add_touch_tester(group);
}

}  // namespace game
