// One leaderboard of an expansion's table; only the id and the Game Center id are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"

namespace game {

class LeaderboardInfoResource : public eng::RecordBase<LeaderboardInfoResource> {
  public:
    static constexpr std::string_view TYPE = "LeaderboardInfoResource";
    static std::vector<eng::RecordField> describe();

    std::string id;
    std::string game_center_id;
    std::string google_id;
    std::string steam_id;
};

}  // namespace game
