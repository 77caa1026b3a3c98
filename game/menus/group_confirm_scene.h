// Builds the confirm dialog: a pop-up with the question over its two answers, Confirm then Cancel.
#pragma once

#include <memory>

namespace game {

class GroupConfirmController;

class GroupConfirmScene {
  public:
    // Over every screen and the overlay of the flash and the piece counter.
    static constexpr int UI_LAYER = 30;
    static constexpr int MESSAGE_FONT_SIZE = 34;
    // The question wraps at this width rather than stretch the pop-up across the screen.
    static constexpr float MESSAGE_WIDTH = 560.0f;

    static std::unique_ptr<GroupConfirmController> build();
};

}  // namespace game
