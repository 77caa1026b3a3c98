// Builds the achievement pop-up: the icon at the safe area's top right corner with its burst of sparkles,
// and the debug test button.
#pragma once

#include <memory>

namespace game {

class GroupAchievementPopController;

class GroupAchievementPopScene {
  public:
    static constexpr float ICON_SIZE = 140.0f;
    static constexpr float MARGIN = 24.0f;

    static std::unique_ptr<GroupAchievementPopController> build();
};

}  // namespace game
