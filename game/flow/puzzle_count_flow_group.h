// What the jumps call on the piece counter. Every operation of this base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class PuzzleCountFlowGroup {
  public:
    virtual ~PuzzleCountFlowGroup() = default;
    // Grows in; nothing once the game is complete or while it is shown.
    virtual eng::Task show_group() { return {}; }
    // Shrinks away; nothing while it is hidden.
    virtual eng::Task hide_group() { return {}; }
    virtual void update_puzzle_count() {}
};

}  // namespace game
