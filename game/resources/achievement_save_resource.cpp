/*
 * Describes, merges and copies one achievement's saved progress. merge never lowers a value, so
 * the order in which records are merged does not affect the outcome.
 */
#include "game/resources/achievement_save_resource.h"

namespace game {

std::vector<eng::RecordField> AchievementSaveResource::describe() {
    return {eng::field("progress", &AchievementSaveResource::progress),
            eng::field("reported_final", &AchievementSaveResource::reported_final)};
}

// Progress 5 merged with an incoming 3 and a set flag keeps 5, takes the flag and returns true.
bool AchievementSaveResource::merge(const AchievementSaveResource& incoming) {
    bool changed = false;
    if (incoming.progress > progress) {
        progress = incoming.progress;
        changed = true;
    }
    if (incoming.reported_final && !reported_final) {
        reported_final = true;
        changed = true;
    }
    return changed;
}

// Copies by hand, so a new saved field must be added here as well.
std::shared_ptr<AchievementSaveResource> AchievementSaveResource::copy() const {
    auto out = std::make_shared<AchievementSaveResource>();
    out->progress = progress;
    out->reported_final = reported_final;
    return out;
}

}  // namespace game
