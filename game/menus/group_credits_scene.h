// Builds the credits group: the backdrop, the sliding list of credit lines (our own texts translated, names
// and links as they are), the sparkles that drift down over the screen, and OK.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace game {

class GroupCreditsController;

class GroupCreditsScene {
  public:
    enum class Kind { HEADING, TEXT, NAMES };
    // One line of the credits: a translation key for our own words, or a text that stays as it is (names,
    // links).
    struct Line {
        Kind kind;
        const char* translation_key;
        const char* text;
    };
    static const std::vector<Line>& lines();

    // The backdrop stays this wide where the screen allows it.
    static constexpr float PANEL_WIDTH = 1000.0f;
    static constexpr float EDGE_MARGIN = 16.0f;
    static constexpr float TEXT_PADDING = 28.0f;
    // Room kept below the list for OK.
    static constexpr float OK_ROOM = 72.0f;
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
