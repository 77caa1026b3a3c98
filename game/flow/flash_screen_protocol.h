// What the flow controller calls on the full-screen flash.
#pragma once

#include "engine/core/task.h"

namespace game {

class FlashScreenProtocol {
  public:
    virtual ~FlashScreenProtocol() = default;
    // Shows the flash at full strength and fades it out; completes when it is hidden again.
    virtual eng::Task flash() = 0;
};

}  // namespace game
