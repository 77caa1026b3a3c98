// What the jumps call on a menu opened over the title. The base does nothing.
#pragma once

#include "engine/core/task.h"

namespace game {

class MenuFlowGroup {
  public:
    virtual ~MenuFlowGroup() = default;
    virtual eng::Task show_group() { return {}; }
    virtual eng::Task hide_group() { return {}; }
};

}  // namespace game
