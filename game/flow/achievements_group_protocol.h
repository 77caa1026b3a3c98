// What the flow controller calls on the achievements list.
#pragma once

namespace game {

class AchievementsGroupProtocol {
  public:
    virtual ~AchievementsGroupProtocol() = default;
    // Rebuilds the rows for the current expansion's table.
    virtual void switched_expansion() = 0;
    // Refreshes the rows' texts and progress.
    virtual void update_achievements() = 0;
};

}  // namespace game
