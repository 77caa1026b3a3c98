/*
 * Describes a leaderboard record as four text fields, each stored under the same name as its
 * member.
 */
#include "game/resources/leaderboard_info_resource.h"

namespace game {

std::vector<eng::RecordField> LeaderboardInfoResource::describe() {
    using R = LeaderboardInfoResource;
    return {eng::field("id", &R::id), eng::field("game_center_id", &R::game_center_id),
            eng::field("google_id", &R::google_id), eng::field("steam_id", &R::steam_id)};
}

}  // namespace game
