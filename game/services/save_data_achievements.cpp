// The achievement and leaderboard operations of SaveData.
#include <limits>

#include "engine/core/log.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"

namespace game {

namespace {

// Gives one null for a missing expansion, an unknown id and an empty map slot, so callers need a
// single check. The map keeps ownership: the raw pointer holds only while that entry stays in the
// map.
AchievementSaveResource* find_entry(SaveDataExpansion* progress, const std::string& id) {
    if (progress == nullptr) return nullptr;
    auto found = progress->achievement_save_dict.find(id);
    return found == progress->achievement_save_dict.end() ? nullptr : found->second.get();
}

// Tests the limit before adding, because signed overflow is undefined in C++. With a at the
// maximum minus 1 and b = 5, a exceeds the maximum minus 5, so the result is the maximum instead
// of a wrapped negative number.
int saturating_add(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
    if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
    return a + b;
}

}  // namespace

int SaveData::get_achievement_progress(const std::string& achievement_id) const {
    const AchievementSaveResource* entry = find_entry(data ? data->get_expansion() : nullptr, achievement_id);
    return entry ? entry->progress : 0;
}

void SaveData::achievement_set_progress(const std::string& achievement_id, int counter, bool report) {
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    if (progress == nullptr) return;
    if (AchievementSaveResource* entry = find_entry(progress, achievement_id)) {
        entry->progress = saturating_add(entry->progress, counter);
    } else {
        auto fresh = std::make_shared<AchievementSaveResource>();
        // The first count for an id becomes its progress directly, as if it had been added to 0.
        fresh->progress = counter;
        progress->achievement_save_dict[achievement_id] = fresh;
    }
    if (report) report_single_achievement(achievement_id);
}

void SaveData::achievement_set(const std::string& achievement_id, int new_value, bool report) {
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    if (progress == nullptr) return;
    if (AchievementSaveResource* entry = find_entry(progress, achievement_id)) {
        // Progress only rises here: with 7 stored, a new value of 5 leaves 7. Use
        // achievement_set_progress with a negative counter to lower it.
        if (new_value > entry->progress) entry->progress = new_value;
    } else {
        auto fresh = std::make_shared<AchievementSaveResource>();
        fresh->progress = new_value;
        progress->achievement_save_dict[achievement_id] = fresh;
    }
    if (report) report_single_achievement(achievement_id);
}

void SaveData::report_single_achievement(const std::string& achievement_id, bool force) {
    AchievementSaveResource* entry = find_entry(data ? data->get_expansion() : nullptr, achievement_id);
    if (entry == nullptr) return;
    // A found entry proves that `data` is set, so it is used here without another check.
    const AchievementInfoResource* info = data->get_achievement_info(achievement_id);
    if (info == nullptr || entry->progress < 0) return;

    PlatformServices& platform = *services_;
    // Passing both this test and the one for negative progress means the target is above 0, so the
    // division below cannot be by zero. Multiplying by 100.0 first keeps it in floating point:
    // progress 3 of 12 gives 25.0, where integer division would give 0.
    if (entry->progress < info->target) {
        if (platform.game_center_available()) {
            platform.game_center_report_achievement(info->game_center_id,
                                                    entry->progress * 100.0 / info->target, false);
        }
        if (platform.steam_available()) {
            if (!info->steam_stat.empty()) platform.steam_set_stat(info->steam_stat, entry->progress);
            if (info->steam_stat_toast && !force) {
                platform.steam_indicate_progress(info->steam_id, entry->progress, info->target);
            }
        }
        return;
    }
    // Once completion is recorded, further live reports stop here, so the unlock and its pop-up
    // are not repeated. A forced re-send goes on, to bring the platforms up to date.
    if (!force && entry->reported_final) return;

    if (platform.game_center_available())
        platform.game_center_report_achievement(info->game_center_id, 100.0, !force);
    if (platform.steam_available()) {
        if (!info->steam_stat.empty()) platform.steam_set_stat(info->steam_stat, entry->progress);
        platform.steam_unlock(info->steam_id);
    }
    // The flag is set before save(), so the written record already contains it. Testing it first
    // means that re-sending finished achievements doesn't write the save again for each one.
    if (!entry->reported_final) {
        entry->reported_final = true;
        save(CloudSync::AUTO);
    }
    if (!force) {
        if (FlowController* flow = FlowController::get()) flow->pop_achievement(achievement_id);
    }
}

void SaveData::report_all_achievements() {
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    if (progress == nullptr) return;
    // A report may save, and a save never changes the map, but take the ids first all the same.
    std::vector<std::string> ids;
    for (const auto& [id, entry] : progress->achievement_save_dict) ids.push_back(id);
    for (const std::string& id : ids) report_single_achievement(id, true);
}

// The value goes straight to the platform and is not kept in the save. An unknown leaderboard or
// an unavailable Game Center drops it silently.
void SaveData::leaderboard_set(const std::string& leaderboard_id, int new_value) {
    const LeaderboardInfoResource* info = data ? data->get_leaderboard_info(leaderboard_id) : nullptr;
    if (info != nullptr && services_->game_center_available()) {
        services_->game_center_submit_score(info->game_center_id, new_value);
    }
}

}  // namespace game
