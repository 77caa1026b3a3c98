// An expansion's achievement table, in the order the achievements list shows it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"
#include "game/resources/achievement_info_resource.h"

namespace game {

class AchievementsResource : public eng::RecordBase<AchievementsResource> {
  public:
    static constexpr std::string_view TYPE = "AchievementsResource";
    static std::vector<eng::RecordField> describe();

    std::vector<std::shared_ptr<AchievementInfoResource>> array;
};

}  // namespace game
