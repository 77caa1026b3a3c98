/*
 * Describes the achievement table as one field, its list of records.
 */
#include "game/resources/achievements_resource.h"

namespace game {

std::vector<eng::RecordField> AchievementsResource::describe() {
    return {eng::field("array", &AchievementsResource::array)};
}

}  // namespace game
