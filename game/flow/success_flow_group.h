// What the jumps call on the success screen. Every operation of this base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class SuccessFlowGroup {
  public:
    virtual ~SuccessFlowGroup() = default;
    // Completes when the scores are shown and OK is offered.
    virtual eng::Task show_group() { return {}; }
    // Completes when a won piece has flown into the counter; at once when none was won.
    virtual eng::Task collect_puzzle() { return {}; }
    // Completes when the items have slid off and the backdrop has closed.
    virtual eng::Task hide_group() { return {}; }
};

}  // namespace game
