// The screen transitions: the jumps between the screen groups, the quit questions and the undimming
// after the final puzzle. FlowController forwards its operations of the same names to the one installed.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace game {

class FlowJumps {
  public:
    virtual ~FlowJumps() = default;

    virtual eng::Task jump_to_title(std::string caller) = 0;
    virtual eng::Task jump_to_game(std::string caller, std::string patchwork_name) = 0;
    virtual eng::Task jump_to_success(std::string caller) = 0;
    virtual eng::Task jump_to_options(std::string caller) = 0;
    virtual eng::Task jump_to_credits(std::string caller) = 0;
    virtual eng::Task jump_to_achievements(std::string caller) = 0;
    virtual eng::Task jump_to_language(std::string caller) = 0;
    virtual eng::Task jump_to_puzzle_game(std::string caller, std::string patchwork_name, int pieces) = 0;
    virtual eng::Task jump_to_puzzle_game_select(std::string caller) = 0;
    virtual void final_puzzle_just_solved() = 0;
    virtual void confirm_app_quit() = 0;
    virtual void confirm_game_quit(std::string group_name) = 0;
};

}  // namespace game
