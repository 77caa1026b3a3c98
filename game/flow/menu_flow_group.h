// What the jumps call on a menu opened over the title. The base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class MenuFlowGroup {
  public:
    virtual ~MenuFlowGroup() = default;
    // Completes when the menu is on screen; at once for the menus that open in one step.
    virtual eng::Task show_group() { return {}; }
    virtual eng::Task hide_group() { return {}; }
};

}  // namespace game
