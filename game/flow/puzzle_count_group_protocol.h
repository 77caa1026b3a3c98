// What the flow controller calls on the piece counter overlay.
#pragma once

#include "engine/core/task.h"

namespace game {

class PuzzleCountGroupProtocol {
  public:
    virtual ~PuzzleCountGroupProtocol() = default;
    // Shrinks the counter away; nothing while it is hidden.
    virtual eng::Task hide_group() = 0;
    virtual void update_puzzle_count() = 0;
};

}  // namespace game
