// Builds the achievements list group: a backdrop with the heading, the scrolling list of rows, and OK.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class GroupAchievementsController;

class GroupAchievementsScene {
  public:
    static constexpr float PANEL_WIDTH = 900.0f;
    static constexpr float PANEL_HEIGHT = 450.0f;
    static constexpr float PANEL_RAISE = 40.0f;
    static constexpr float PANEL_MARGIN = 20.0f;
    static constexpr int HEADING_FONT_SIZE = 32;
    static constexpr int ROW_SEPARATION = 8;
    static constexpr eng::Color PANEL_COLOR{0.09f, 0.1f, 0.16f, 0.88f};

    // Registers the row scene too.
    static std::unique_ptr<GroupAchievementsController> build();
};

}  // namespace game
