// What the flow controller calls on the achievement pop-up overlay.
#pragma once

#include <string>

namespace game {

class AchievementPopGroupProtocol {
  public:
    virtual ~AchievementPopGroupProtocol() = default;
    // Queues the id; the pop-up shows queued ids one at a time.
    virtual void pop_achievement(const std::string& achievement_id) = 0;
};

}  // namespace game
