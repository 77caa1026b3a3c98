// An expansion's leaderboard table.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"
#include "game/resources/leaderboard_info_resource.h"

namespace game {

class LeaderboardsResource : public eng::RecordBase<LeaderboardsResource> {
  public:
    static constexpr std::string_view TYPE = "LeaderboardsResource";
    static std::vector<eng::RecordField> describe();

    // Copying this vector copies the pointers, so both lists then share the same leaderboard
    // records; an element can also be null.
    std::vector<std::shared_ptr<LeaderboardInfoResource>> array;
};

}  // namespace game
