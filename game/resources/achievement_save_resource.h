// Saved progress of one achievement.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"

namespace game {

class AchievementSaveResource : public eng::RecordBase<AchievementSaveResource> {
  public:
    static constexpr std::string_view TYPE = "AchievementSaveResource";
    static std::vector<eng::RecordField> describe();

    int progress = 0;
    bool reported_final = false;

    // Keeps the larger progress and the set flag; true when this changed.
    bool merge(const AchievementSaveResource& incoming);
    std::shared_ptr<AchievementSaveResource> copy() const;
};

}  // namespace game
