// The way from the title into the replay select.
#include "game/flow/flow_controller.h"
#include "game/flow/flow_controller_jumps.h"

namespace game {

// Opens the replay select over the title: the buttons and logo start leaving first, the menu's
// opening is awaited, and the piece counter goes last. Without a flow controller nothing happens.
eng::Task FlowControllerJumps::jump_to_puzzle_game_select(std::string caller) {
    FlowController* controller = flow("jump_to_puzzle_game_select");
    if (controller == nullptr) return {};
    return puzzle_select_jump(*controller, *scene_);
}

eng::Task FlowControllerJumps::puzzle_select_jump(FlowController& flow, FlowScene& scene) {
    scene.title().hide_buttons();
    scene.title().hide_logo();
    co_await eng::wait(0.1);
    co_await scene.menu("GroupPuzzleSelect").show_group();
    // Not awaited: the jump ends while the counter may still be shrinking.
    scene.counter().hide_group();
}

}  // namespace game
