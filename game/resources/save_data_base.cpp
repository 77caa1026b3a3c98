/*
 * Keeps the saved record consistent as it is created, changed, merged and checked after loading.
 * The current expansion id drives the run-time state: set_current_expansion rebuilds the
 * achievement and leaderboard tables that the two info getters search, while get_expansion uses
 * the same id to pick a progress entry. merge and sanitize handle the shared counters here, then
 * hand the entries to SaveDataExpansion and combine its answers into one changed or repaired flag.
 */
#include "game/resources/save_data_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/locale_code.h"
#include "engine/data/record_file.h"
#include "engine/data/translations.h"
#include "game/services/resolution_monitor.h"
#include "game/static_scripts.h"

namespace game {

// Fields given a getter and setter pair go through the setter when a value is stored, so its side
// effects happen then too, such as loading tables for current_expansion. The signals and the
// achievement and leaderboard tables are left out because they are run-time state.
std::vector<eng::RecordField> SaveDataBase::describe() {
    using R = SaveDataBase;
    return {eng::field("current_expansion", &R::current_expansion, &R::set_current_expansion),
            eng::field("data_version", &R::data_version),
            eng::field("dictionary_save_data_expansion", &R::dictionary_save_data_expansion),
            eng::field("puzzles_replayed", &R::puzzles_replayed),
            eng::field("hardest_puzzle_completed", &R::hardest_puzzle_completed),
            eng::field("total_time_played", &R::total_time_played),
            eng::field("tutorial_countdown", &R::tutorial_countdown),
            eng::field("music", &R::music),
            eng::field("sfx", &R::sfx),
            eng::field("no_time_limits", &R::no_time_limits),
            eng::field("fast_hints", &R::fast_hints),
            eng::field("reduced_motion", &R::reduced_motion, &R::set_reduced_motion),
            eng::field("high_contrast_text", &R::high_contrast_text, &R::set_high_contrast_text),
            eng::field("large_text", &R::large_text, &R::set_large_text),
            eng::field("language_code", &R::language_code, &R::set_language_code)};
}

// The id is kept even when it is not a content expansion; the tables then stay null and the lookup
// maps empty.
void SaveDataBase::set_current_expansion(const std::string& value) {
    current_expansion_ = value;
    // Cleared before the id check and the loads, so a rejected id or a failed load cannot leave
    // the previous expansion's entries behind.
    current_achievements = nullptr;
    current_leaderboards = nullptr;
    current_achievements_dict_.clear();
    current_leaderboards_dict_.clear();
    // A stored or given id reaches the content paths only once it is known to be one of the content's own.
    if (!StaticScripts::is_content_expansion(value)) return;
    const std::string achievements_path = "data/" + value + "/achievements_" + value;
    const std::string leaderboards_path = "data/" + value + "/leaderboards_" + value;
    current_achievements = eng::RecordFile::load_content_as<AchievementsResource>(achievements_path);
    if (current_achievements) {
        for (const auto& entry : current_achievements->array) {
            // The map shares ownership of the entry with the table. If an id appears twice, the
            // later entry wins.
            if (entry) current_achievements_dict_[entry->id] = entry;
        }
    }
    current_leaderboards = eng::RecordFile::load_content_as<LeaderboardsResource>(leaderboards_path);
    if (current_leaderboards) {
        for (const auto& entry : current_leaderboards->array) {
            if (entry) current_leaderboards_dict_[entry->id] = entry;
        }
    }
}

void SaveDataBase::set_reduced_motion(bool value) {
    reduced_motion_ = value;
    reduced_motion_changed.emit(value);
}

void SaveDataBase::set_high_contrast_text(bool value) {
    high_contrast_text_ = value;
    high_contrast_text_changed.emit(value);
}

// The flag is stored before the signal goes out, so listeners that lay out again read the new
// value. With no monitor it is stored and nothing is emitted.
void SaveDataBase::set_large_text(bool value) {
    large_text_ = value;
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) monitor->resolution_changed.emit();
}

// With a system language of "en", choosing "en" stores "" and choosing "de" stores "de".
void SaveDataBase::set_language_code(const std::string& value) {
    language_code_ = value == eng::Translations::system_language() ? std::string() : value;
}

// The pointer belongs to the map, so it must not be kept across init, which replaces the entries.
// A null entry is treated like a missing one.
SaveDataExpansion* SaveDataBase::get_expansion() const {
    auto found = dictionary_save_data_expansion.find(current_expansion_);
    if (found == dictionary_save_data_expansion.end() || !found->second) {
        eng::log("dictionary_save_data_expansion: expansion not found " + current_expansion_);
        return nullptr;
    }
    return found->second.get();
}

const AchievementInfoResource* SaveDataBase::get_achievement_info(std::string_view achievement_id) const {
    auto found = current_achievements_dict_.find(achievement_id);
    return found == current_achievements_dict_.end() ? nullptr : found->second.get();
}

// Unlike get_achievement_info, a miss is logged here, together with the current expansion.
const LeaderboardInfoResource* SaveDataBase::get_leaderboard_info(std::string_view leaderboard_id) const {
    auto found = current_leaderboards_dict_.find(leaderboard_id);
    if (found == current_leaderboards_dict_.end()) {
        eng::logf("get_leaderboard_info: leaderboard '{}' is not in the table of '{}'", leaderboard_id,
                  current_expansion_);
        return nullptr;
    }
    return found->second.get();
}

// Progress entries are replaced, but the counters and settings keep their values. With no
// expansions and no argument, the current expansion also stays as it was.
void SaveDataBase::init(const std::vector<std::string>& expansions, std::string_view expansion_argument) {
    dictionary_save_data_expansion = {};
    for (const std::string& id : expansions) {
        auto entry = std::make_shared<SaveDataExpansion>();
        entry->init_expansion(id);
        dictionary_save_data_expansion[id] = entry;
    }
    if (!expansions.empty()) set_current_expansion(expansions.front());
    // Runs after the default choice, so the argument's tables replace those of the first
    // expansion.
    if (!expansion_argument.empty()) set_current_expansion(std::string(expansion_argument));
}

// Progress moves one way: each value taken from the other copy is the one further along, so
// merging the same copy again changes nothing more. The version check comes first, so a refused
// merge leaves this record untouched.
bool SaveDataBase::merge(const SaveDataBase& incoming) {
    if (data_version != incoming.data_version) {
        eng::logf("Cannot merge: data version mismatch {}!={}", data_version, incoming.data_version);
        return false;
    }
    bool changed = false;
    auto take_larger = [&](int& mine, int theirs) {
        if (theirs > mine) {
            mine = theirs;
            changed = true;
        }
    };
    take_larger(puzzles_replayed, incoming.puzzles_replayed);
    take_larger(hardest_puzzle_completed, incoming.hardest_puzzle_completed);
    // With 1000 here, an incoming 1120 is ignored, as 1000 < 1000 is false, while 1121 is taken.
    // Small differences thus do not count as a change.
    if (total_time_played < incoming.total_time_played - TIME_PLAYED_MERGE_MARGIN) {
        total_time_played = incoming.total_time_played;
        changed = true;
    }
    // The countdown falls as the player advances, so the smaller value is the further one, the
    // reverse of the counters above.
    if (incoming.tutorial_countdown < tutorial_countdown) {
        tutorial_countdown = incoming.tutorial_countdown;
        changed = true;
    }
    for (const auto& [id, theirs] : incoming.dictionary_save_data_expansion) {
        if (!theirs) continue;
        auto found = dictionary_save_data_expansion.find(id);
        if (found != dictionary_save_data_expansion.end() && found->second) {
            // The call stands before `|| changed` so that it runs even when something has already
            // changed; the other way round, short-circuiting would skip the remaining expansions.
            changed = found->second->merge(*theirs) || changed;
        } else {
            // A deep copy, so later changes to one record do not show up in the other. This also
            // fills an id whose entry here is null.
            dictionary_save_data_expansion[id] = theirs->copy();
            changed = true;
        }
    }
    return changed;
}

bool SaveDataBase::sanitize(std::string_view source) {
    bool repaired = false;
    // NaN fails every comparison, so the finite check is needed beside `< 0.0`.
    if (!std::isfinite(total_time_played) || total_time_played < 0.0) {
        eng::logf("{}: total_time_played is {}, expected a finite number of 0 or more; using 0", source,
                  total_time_played);
        total_time_played = 0.0;
        repaired = true;
    }
    // A stored 7 becomes 4 and -1 becomes 0; values already in range pass unchanged and are not
    // logged.
    const int countdown = std::clamp(tutorial_countdown, 0, MAX_TUTORIAL_COUNTDOWN);
    if (countdown != tutorial_countdown) {
        eng::logf("{}: tutorial_countdown is {}, expected 0 to {}; using {}", source, tutorial_countdown,
                  MAX_TUTORIAL_COUNTDOWN, countdown);
        tutorial_countdown = countdown;
        repaired = true;
    }
    if (hardest_puzzle_completed < 1) {
        eng::logf("{}: hardest_puzzle_completed is {}, expected 1 or more; using 1", source,
                  hardest_puzzle_completed);
        hardest_puzzle_completed = 1;
        repaired = true;
    }
    if (puzzles_replayed < 0) {
        eng::logf("{}: puzzles_replayed is {}, expected 0 or more; using 0", source, puzzles_replayed);
        puzzles_replayed = 0;
        repaired = true;
    }
    for (auto& [id, entry] : dictionary_save_data_expansion) {
        // Null entries are left in the map; get_expansion and merge cope with them. sanitize is
        // called first here too, so no expansion is skipped after an earlier repair.
        if (entry) repaired = entry->sanitize(source) || repaired;
    }
    return repaired;
}

}  // namespace game
