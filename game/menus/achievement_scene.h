// Builds the row scene of the achievements list, "scenes/achievement": a backdrop and the focus frame behind
// the icon, the title over the description, and the percentage at the end of the reading direction.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class Achievement;

class AchievementScene {
  public:
    static constexpr const char* PATH = "scenes/achievement";
    static constexpr const char* EMPTY_TEXTURE_PATH = "assets/ui/achievements/empty.png";
    // Every row is as tall as a title over two lines of description needs, in every language.
    static constexpr float ROW_HEIGHT = 136.0f;
    static constexpr float ICON_SIZE = 80.0f;
    static constexpr float PROGRESS_WIDTH = 80.0f;
    static constexpr int NAME_FONT_SIZE = 24;
    static constexpr int DESCRIPTION_FONT_SIZE = 18;
    static constexpr int PROGRESS_FONT_SIZE = 26;
    static constexpr eng::Color ROW_COLOR{1.0f, 1.0f, 1.0f, 0.08f};
    static constexpr eng::Color DESCRIPTION_COLOR{0.82f, 0.85f, 0.92f, 1.0f};

    static std::unique_ptr<Achievement> build();
    // Makes the scene loadable by its path; the achievements group asks for it when it is ready.
    static void register_scene();
};

}  // namespace game
