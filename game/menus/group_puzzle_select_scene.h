// Builds the replay size select: the caption, a row of size buttons of 4, 9, 16, 25 and 36 pieces, and OK.
#pragma once

#include <memory>

namespace game {

class GroupPuzzleSelectController;

class GroupPuzzleSelectScene {
  public:
    // Button k (from 1) holds a grid of side k + 1, so solving the largest open size opens the next one.
    static constexpr int SIZE_BUTTONS = 5;
    static constexpr float SIZE_BUTTON_WIDTH = 200.0f;
    static constexpr int SIZE_FONT_SIZE = 28;
    static constexpr int CAPTION_FONT_SIZE = 44;

    static std::unique_ptr<GroupPuzzleSelectController> build();
};

}  // namespace game
