// What the jumps into and out of a puzzle call on the puzzle group. Every operation of this base does
// nothing.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace game {

class PuzzleFlowGroup {
  public:
    virtual ~PuzzleFlowGroup() = default;
    // Completes when the intro is over and play has begun, or at once when no picture could be had.
    virtual eng::Task show_group(std::string patchwork_name, int piece_count, bool replay) { return {}; }
    // The last show_group found no picture: the puzzle never opened.
    virtual bool open_failed() const { return false; }
    // Completes when the pieces have gone and the puzzle is released.
    virtual eng::Task hide_group() { return {}; }
    // Completes when the solved picture has faded.
    virtual eng::Task hide_group_solved() { return {}; }
};

}  // namespace game
