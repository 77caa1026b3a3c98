// What the jumps out of a puzzle call on the puzzle group. Every operation of this base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class PuzzleFlowGroup {
  public:
    virtual ~PuzzleFlowGroup() = default;
    // Completes when the pieces have gone and the puzzle is released.
    virtual eng::Task hide_group() { return {}; }
    // Completes when the solved picture has faded.
    virtual eng::Task hide_group_solved() { return {}; }
};

}  // namespace game
