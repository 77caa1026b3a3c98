// Builds the title screen group: the collage's root, the logo, and the interface layer with the two-line
// Play button, Quit, the menu buttons and the expansion switch.
#pragma once

#include <memory>

namespace game {

class GroupTitleController;

class GroupTitleScene {
  public:
    // The logo's parent scales the Part's logo units onto the title view.
    static constexpr float LOGO_HOLDER_SCALE = 4.0f;
    static constexpr float LOGO_SCALE = 3.0f;
    static constexpr int PLAY_FONT_SIZE = 46;
    static constexpr int PROGRESS_FONT_SIZE = 24;
    static constexpr float EDGE_MARGIN = 24.0f;
    static constexpr int COLUMN_SEPARATION = 18;

    static std::unique_ptr<GroupTitleController> build();
};

}  // namespace game
