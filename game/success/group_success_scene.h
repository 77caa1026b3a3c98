// Builds the success screen group: the backdrop, the sliding list of the time, the figure, the award and
// the "you won" line, the won piece with its sparkles, and OK.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class GroupSuccessController;

class GroupSuccessScene {
  public:
    static constexpr float PANEL_WIDTH = 660.0f;
    static constexpr float PANEL_HEIGHT = 430.0f;
    static constexpr float PIECE_SIZE = 150.0f;
    static constexpr int TEXT_FONT_SIZE = 34;
    static constexpr int AWARD_FONT_SIZE = 56;
    static constexpr eng::Color PANEL_COLOR{0.09f, 0.1f, 0.16f, 0.88f};
    static constexpr eng::Color AWARD_EXCELLENT{1.0f, 0.78f, 0.24f, 1.0f};
    static constexpr eng::Color AWARD_NICE{0.5f, 0.83f, 0.35f, 1.0f};
    static constexpr eng::Color AWARD_OK{0.56f, 0.77f, 1.0f, 1.0f};

    static std::unique_ptr<GroupSuccessController> build();
};

}  // namespace game
