// Builds the options screen group: a dimmed screen, the heading, the eight toggles in as many columns as
// the width holds, a row of the language and credits buttons and OK, and the version in a corner.
#pragma once

#include <memory>

namespace game {

class GroupOptionsController;

class GroupOptionsScene {
  public:
    static constexpr float TOGGLE_WIDTH = 380.0f;
    static constexpr int TOGGLE_FONT_SIZE = 24;
    static constexpr int HEADING_FONT_SIZE = 40;
    static constexpr int VERSION_FONT_SIZE = 20;

    static std::unique_ptr<GroupOptionsController> build();
};

}  // namespace game
