// Progress in one expansion: held pieces, unlocked patchworks and achievement counts, plus the run-time
// values of the play in progress and the replay choice.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/record_base.h"
#include "game/resources/achievement_save_resource.h"
#include "game/resources/game_mode.h"

namespace game {

class PatchworkUnlockOrderResource;

class SaveDataExpansion : public eng::RecordBase<SaveDataExpansion> {
  public:
    static constexpr std::string_view TYPE = "SaveDataExpansion";
    static constexpr int MAX_PUZZLE_PIECES = 99;
    static std::vector<eng::RecordField> describe();

    // Saved.
    std::string id_expansion;
    int puzzle_pieces = 0;
    std::vector<std::string> patchworks_unlocked;
    eng::OrderedMap<std::shared_ptr<AchievementSaveResource>> achievement_save_dict;

    // The play in progress; never saved.
    GameMode game_mode = GameMode::REGULAR;
    int game_mistakes_made = 0;
    double game_time_taken = 0.0;
    int game_hints_used = 0;
    double game_hint_time = 0.0;
    int game_objects_found = 0;
    bool game_win_puzzle = false;
    // Derived by patchworks_unlocked_modified: unlocked entries that cost pieces, in unlock order.
    std::vector<std::string> puzzles_unlocked;
    // The chosen replay.
    std::string puzzle_game_patchwork;
    int puzzle_game_pieces = 0;

    void init_expansion(const std::string& in_expansion_id);
    // Takes the larger piece count, the union of unlocks and the larger achievement progress; true when
    // anything changed. The derived list is left for the caller to rebuild.
    bool merge(const SaveDataExpansion& incoming);
    // Adds every cost-free entry of the expansion's unlock order and rebuilds puzzles_unlocked.
    void patchworks_unlocked_modified();
    void patchworks_unlocked_modified(const PatchworkUnlockOrderResource* order);
    // Brings loaded values into range, logging each repair; true when something was repaired. Names the
    // expansion's unlock order does not know are dropped (none when there is no order).
    bool sanitize(std::string_view source);
    bool sanitize(std::string_view source, const PatchworkUnlockOrderResource* order);
    // An independent copy of the saved fields.
    std::shared_ptr<SaveDataExpansion> copy() const;

    bool is_unlocked(std::string_view patchwork_name) const;
};

}  // namespace game
