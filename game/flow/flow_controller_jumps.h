// The screen flow's jumps: the return to the title from every caller, the ways into a play, the success
// screen, the menus, a puzzle and the replay select, and the two quit questions with their answers.
#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "game/flow/flow_jumps.h"
#include "game/flow/flow_scene.h"

namespace game {

class FlowController;

class FlowControllerJumps : public FlowJumps {
  public:
    // T(x) while reduced motion is on.
    static constexpr double REDUCED_MOTION_SECONDS = 0.01;

    explicit FlowControllerJumps(std::unique_ptr<FlowScene> scene);

    FlowScene& scene() const { return *scene_; }
    // x seconds, or 0.01 while reduced motion is on; read when a jump reaches its step.
    static double T(double x);

    eng::Task jump_to_title(std::string caller) override;
    eng::Task jump_to_game(std::string caller, std::string patchwork_name) override;
    eng::Task jump_to_success(std::string caller) override;
    eng::Task jump_to_puzzle_game(std::string caller, std::string patchwork_name, int pieces) override;
    eng::Task jump_to_achievements(std::string caller) override;
    // Into the options, the credits and the language screen (flow_controller_menu_jumps.cpp).
    eng::Task jump_to_options(std::string caller) override;
    eng::Task jump_to_credits(std::string caller) override;
    eng::Task jump_to_language(std::string caller) override;
    // Into the replay select (flow_controller_puzzle_select.cpp).
    eng::Task jump_to_puzzle_game_select(std::string caller) override;
    void final_puzzle_just_solved() override;
    // The quit questions (flow_controller_questions.cpp) ask nothing while a question is open: a second ask
    // would connect its handlers twice.
    void confirm_app_quit() override;
    // Pauses the whole game until the answer.
    void confirm_game_quit(std::string group_name) override;

    // The answers, connected to the dialog while their question is open.
    void _on_app_quit_confirm();
    void _on_app_quit_cancel();
    void _on_game_quit_confirm();
    void _on_game_quit_cancel();

  private:
    // Bound to the flow controller, so a jump under way ends with it.
    static eng::Task title_jump(FlowController& flow, FlowScene& scene, std::string caller);
    static eng::Task game_jump(FlowController& flow, FlowScene& scene, std::string caller,
                               std::string patchwork_name);
    static eng::Task success_jump(FlowController& flow, FlowScene& scene);
    static eng::Task achievements_jump(FlowController& flow, FlowScene& scene);
    static eng::Task options_jump(FlowController& flow, FlowScene& scene);
    static eng::Task credits_jump(FlowController& flow, FlowScene& scene);
    static eng::Task language_jump(FlowController& flow, FlowScene& scene, std::string caller);
    // The patchwork could not be chosen or prepared: the title comes back instead of a play.
    static eng::Task back_to_title(FlowController& flow, FlowScene& scene);
    static eng::Task puzzle_jump(FlowController& flow, FlowScene& scene, std::string caller,
                                 std::string patchwork_name, int pieces);
    // The puzzle to open is gone or has no picture: the collage undims and the title comes back.
    static eng::Task unopened_puzzle_to_title(FlowController& flow, FlowScene& scene);
    static FlowController* flow(const char* operation);

    static eng::Task puzzle_select_jump(FlowController& flow, FlowScene& scene);
    // Connects one handler to each answer of the open question.
    void connect_answers(ConfirmFlowGroup& dialog, void (FlowControllerJumps::*on_confirm)(),
                         void (FlowControllerJumps::*on_cancel)());
    void disconnect_answers();

    std::unique_ptr<FlowScene> scene_;
    // The dialog the answers are connected to, and the two connections.
    ConfirmFlowGroup* answered_ = nullptr;
    eng::Connection on_confirm_;
    eng::Connection on_cancel_;
};

}  // namespace game
