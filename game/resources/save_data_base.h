// The saved state of the game: settings, counters across expansions and the progress of each expansion.
// Unsaved, it holds the current expansion's achievement and leaderboard tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/json.h"
#include "engine/data/record_base.h"
#include "game/resources/achievements_resource.h"
#include "game/resources/leaderboards_resource.h"
#include "game/resources/save_data_expansion.h"

namespace game {

class SaveDataBase : public eng::RecordBase<SaveDataBase> {
  public:
    static constexpr std::string_view TYPE = "SaveDataBase";
    static constexpr std::string_view DATA_VERSION = "3";
    static constexpr int MAX_TUTORIAL_COUNTDOWN = 4;
    // The other copy's play time is taken only when it is further ahead than this.
    static constexpr double TIME_PLAYED_MERGE_MARGIN = 120.0;
    static std::vector<eng::RecordField> describe();

    // --- Saved fields --------------------------------------------------------------------------
    const std::string& current_expansion() const { return current_expansion_; }
    // Also loads that expansion's achievement and leaderboard tables.
    void set_current_expansion(const std::string& value);

    std::string data_version{DATA_VERSION};
    eng::OrderedMap<std::shared_ptr<SaveDataExpansion>> dictionary_save_data_expansion;
    int puzzles_replayed = 0;
    int hardest_puzzle_completed = 1;
    double total_time_played = 0.0;
    int tutorial_countdown = MAX_TUTORIAL_COUNTDOWN;
    bool music = true;
    bool sfx = true;
    bool no_time_limits = false;
    bool fast_hints = false;

    bool reduced_motion() const { return reduced_motion_; }
    // Emits reduced_motion_changed on every write.
    void set_reduced_motion(bool value);
    bool high_contrast_text() const { return high_contrast_text_; }
    // Emits high_contrast_text_changed on every write.
    void set_high_contrast_text(bool value);
    bool large_text() const { return large_text_; }
    // Tells the interface to lay itself out again, on every write.
    void set_large_text(bool value);
    const std::string& language_code() const { return language_code_; }
    // Stores "" for the system's own language, so the game follows the device again.
    void set_language_code(const std::string& value);

    eng::Signal<bool> high_contrast_text_changed;
    eng::Signal<bool> reduced_motion_changed;

    // --- Run time ------------------------------------------------------------------------------
    std::shared_ptr<AchievementsResource> current_achievements;
    std::shared_ptr<LeaderboardsResource> current_leaderboards;

    // The progress of the current expansion; null (logged) when the map lacks it.
    SaveDataExpansion* get_expansion() const;
    // The current table's entry, or null.
    const AchievementInfoResource* get_achievement_info(std::string_view achievement_id) const;
    const LeaderboardInfoResource* get_leaderboard_info(std::string_view leaderboard_id) const;

    // Fills a new record: one entry per expansion, the first current unless `expansion_argument` names one.
    void init(const std::vector<std::string>& expansions, std::string_view expansion_argument = {});
    // Takes the other copy's progress (never its settings); true when anything changed.
    bool merge(const SaveDataBase& incoming);
    // Brings loaded values into range, logging each repair; true when something was repaired.
    bool sanitize(std::string_view source);

  private:
    std::string current_expansion_;
    bool reduced_motion_ = false;
    bool high_contrast_text_ = false;
    bool large_text_ = false;
    std::string language_code_;
    std::map<std::string, std::shared_ptr<AchievementInfoResource>, std::less<>> current_achievements_dict_;
    std::map<std::string, std::shared_ptr<LeaderboardInfoResource>, std::less<>> current_leaderboards_dict_;
};

}  // namespace game
