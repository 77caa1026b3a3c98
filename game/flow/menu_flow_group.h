// What the return to the title calls on a menu opened over it. The base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class MenuFlowGroup {
  public:
    virtual ~MenuFlowGroup() = default;
    virtual eng::Task hide_group() { return {}; }
};

}  // namespace game
