// One achievement of an expansion's table: its ids at the services, target, texts and icon.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"

namespace game {

class AchievementInfoResource : public eng::RecordBase<AchievementInfoResource> {
  public:
    static constexpr std::string_view TYPE = "AchievementInfoResource";
    static std::vector<eng::RecordField> describe();

    std::string id;
    std::string game_center_id;
    std::string google_id;
    std::string steam_id;
    std::string steam_stat;
    bool steam_stat_toast = false;
    std::string language_key;
    int target = 0;
    // Content path of the icon image.
    std::string texture;
};

}  // namespace game
