// What the flow controller calls on the full-screen flash.
#pragma once

namespace game {

class FlashScreenProtocol {
  public:
    virtual ~FlashScreenProtocol() = default;
    // Shows the flash at full strength and fades it out.
    virtual void flash() = 0;
};

}  // namespace game
