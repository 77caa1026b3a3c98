// Builds the piece counter overlay: the tinted piece icon, its count, and the "Center" won pieces fly to.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class GroupPuzzleCountController;

class GroupPuzzleCountScene {
  public:
    static constexpr float ICON_SIZE = 88.0f;
    static constexpr float MARGIN = 20.0f;
    static constexpr int FONT_SIZE = 44;
    static constexpr eng::Color PUZZLE_COLOR{0.97f, 0.66f, 0.23f, 1.0f};

    static std::unique_ptr<GroupPuzzleCountController> build();
};

}  // namespace game
