/*
 * Describes the leaderboard table as one field, its list of records.
 */
#include "game/resources/leaderboards_resource.h"

namespace game {

std::vector<eng::RecordField> LeaderboardsResource::describe() {
    return {eng::field("array", &LeaderboardsResource::array)};
}

}  // namespace game
