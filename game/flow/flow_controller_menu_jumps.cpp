// The ways from the title into the options, the credits and the language screen. Each menu returns through
// jump_to_title with its own node name; the credits and the language screen opened from the options return
// to the title, not to the options.
#include "game/flow/flow_controller.h"
#include "game/flow/flow_controller_jumps.h"

namespace game {

namespace {

constexpr const char* OPTIONS = "GroupOptions";

}  // namespace

eng::Task FlowControllerJumps::jump_to_options(std::string caller) {
    FlowController* controller = flow("jump_to_options");
    if (controller == nullptr) return {};
    return options_jump(*controller, *scene_);
}

eng::Task FlowControllerJumps::jump_to_credits(std::string caller) {
    FlowController* controller = flow("jump_to_credits");
    if (controller == nullptr) return {};
    return credits_jump(*controller, *scene_);
}

eng::Task FlowControllerJumps::jump_to_language(std::string caller) {
    FlowController* controller = flow("jump_to_language");
    if (controller == nullptr) return {};
    return language_jump(*controller, *scene_, std::move(caller));
}

eng::Task FlowControllerJumps::options_jump(FlowController& flow, FlowScene& scene) {
    scene.title().hide_buttons();
    co_await scene.title().hide_logo();
    scene.counter().hide_group();
    co_await scene.menu(OPTIONS).show_group();
}

eng::Task FlowControllerJumps::credits_jump(FlowController& flow, FlowScene& scene) {
    co_await scene.menu(OPTIONS).hide_group();
    co_await scene.menu("GroupCredits").show_group();
}

eng::Task FlowControllerJumps::language_jump(FlowController& flow, FlowScene& scene, std::string caller) {
    if (caller == OPTIONS) {
        // The logo went with the options already.
        co_await scene.menu(OPTIONS).hide_group();
    } else {
        scene.counter().hide_group();
        scene.title().hide_buttons();
        co_await scene.title().hide_logo();
    }
    scene.menu("GroupLanguage").show_group();
}

}  // namespace game
