// Builds the success screen group: the backdrop, the sliding list of the time, the figure, the award and
// the "you won" line, the won piece with its sparkles, and OK.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class GroupSuccessController;

class GroupSuccessScene {
  public:
    static constexpr float PANEL_WIDTH = 600.0f;
    static constexpr float PANEL_HEIGHT = 390.0f;
    // The panel stands this far above the middle, leaving room for OK below it.
    static constexpr float PANEL_RAISE = 36.0f;
    static constexpr float PIECE_SIZE = 150.0f;
    static constexpr int TEXT_FONT_SIZE = 32;
    static constexpr int AWARD_FONT_SIZE = 52;
    static constexpr eng::Color PANEL_COLOR{0.09f, 0.1f, 0.16f, 0.88f};
    static constexpr eng::Color AWARD_EXCELLENT{1.0f, 0.78f, 0.24f, 1.0f};
    static constexpr eng::Color AWARD_NICE{0.5f, 0.83f, 0.35f, 1.0f};
    static constexpr eng::Color AWARD_OK{0.56f, 0.77f, 1.0f, 1.0f};

    static std::unique_ptr<GroupSuccessController> build();
};

}  // namespace game
