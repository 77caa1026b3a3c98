/*
 * Describes an achievement record by pairing each stored name with the member it belongs to. A new
 * member becomes part of that description only when it gets its own entry in the list.
 */
#include "game/resources/achievement_info_resource.h"

namespace game {

std::vector<eng::RecordField> AchievementInfoResource::describe() {
    using R = AchievementInfoResource;
    return {eng::field("id", &R::id),
            eng::field("game_center_id", &R::game_center_id),
            eng::field("google_id", &R::google_id),
            eng::field("steam_id", &R::steam_id),
            eng::field("steam_stat", &R::steam_stat),
            eng::field("steam_stat_toast", &R::steam_stat_toast),
            eng::field("language_key", &R::language_key),
            eng::field("target", &R::target),
            eng::field("texture", &R::texture)};
}

}  // namespace game
