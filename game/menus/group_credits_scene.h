// Builds the credits group: the backdrop, the sliding list of credit lines, the sparkles that drift down
// over the screen, and OK.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace game {

class GroupCreditsController;

class GroupCreditsScene {
  public:
    enum class Kind { HEADING, TEXT, NAMES };
    // One line of the credits, by its translation key.
    struct Line {
        Kind kind;
        const char* translation_key;
    };
    static const std::vector<Line>& lines();

    // The backdrop stays this wide where the screen allows it.
    static constexpr float PANEL_WIDTH = 1000.0f;
    static constexpr float EDGE_MARGIN = 16.0f;
    static constexpr float TEXT_PADDING = 28.0f;
    // Room kept below the list for OK.
    static constexpr float OK_ROOM = 72.0f;
    // The letters keep these sizes on a screen this high or higher, and shrink with a lower one.
    static constexpr float FULL_SIZE_HEIGHT = 780.0f;
    static constexpr float MIN_TEXT_SCALE = 0.6f;
    static constexpr int HEADING_FONT_SIZE = 32;
    static constexpr int TEXT_FONT_SIZE = 18;
    static constexpr int NAMES_FONT_SIZE = 16;
    static constexpr eng::Color PANEL_COLOR{0.09f, 0.1f, 0.16f, 0.9f};
    static constexpr eng::Color NAMES_COLOR{0.75f, 0.82f, 1.0f, 1.0f};
    // Above the interface layer, so the sparkles drift over the backdrop.
    static constexpr int PARTICLE_LAYER = 2;

    static std::unique_ptr<GroupCreditsController> build();
};

}  // namespace game
