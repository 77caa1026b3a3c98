/*
 * Maintains one expansion's progress: which patchworks are unlocked, how many pieces are held and
 * how far its achievements are. The unlock order, fetched from the flow controller or passed in
 * directly, decides which names are valid, which are free and how puzzles_unlocked is sorted.
 * merge and sanitize change patchworks_unlocked without touching that derived list, so
 * patchworks_unlocked_modified has to run after them to bring it up to date.
 */
#include "game/resources/save_data_expansion.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/data/record_reader.h"
#include "game/flow/flow_controller.h"
#include "game/resources/patchwork_unlock_order_resource.h"

namespace game {

std::vector<eng::RecordField> SaveDataExpansion::describe() {
    using R = SaveDataExpansion;
    return {eng::field("id_expansion", &R::id_expansion), eng::field("puzzle_pieces", &R::puzzle_pieces),
            eng::field("patchworks_unlocked", &R::patchworks_unlocked),
            eng::field("achievement_save_dict", &R::achievement_save_dict)};
}

// Sets the id and empties the unlocks; pieces, achievements and run-time values are not reset.
void SaveDataExpansion::init_expansion(const std::string& in_expansion_id) {
    id_expansion = in_expansion_id;
    patchworks_unlocked.clear();
}

bool SaveDataExpansion::is_unlocked(std::string_view patchwork_name) const {
    return std::find(patchworks_unlocked.begin(), patchworks_unlocked.end(), patchwork_name) !=
           patchworks_unlocked.end();
}

// Unlocks {A, B} merged with {B, C} give {A, B, C}: names already here keep their place and new
// ones follow. Pieces are not added up, so 3 and 5 give 5.
bool SaveDataExpansion::merge(const SaveDataExpansion& incoming) {
    bool changed = false;
    if (incoming.puzzle_pieces > puzzle_pieces) {
        puzzle_pieces = incoming.puzzle_pieces;
        changed = true;
    }
    for (const std::string& name : incoming.patchworks_unlocked) {
        // Checked against the growing list, so a name that the incoming copy holds twice is added
        // once.
        if (!is_unlocked(name)) {
            patchworks_unlocked.push_back(name);
            changed = true;
        }
    }
    for (const auto& [id, entry] : incoming.achievement_save_dict) {
        if (!entry) continue;
        auto found = achievement_save_dict.find(id);
        if (found != achievement_save_dict.end() && found->second) {
            // Merged before testing `changed`, so short-circuiting cannot skip an entry.
            changed = found->second->merge(*entry) || changed;
        } else {
            achievement_save_dict[id] = entry->copy();
            changed = true;
        }
    }
    return changed;
}

void SaveDataExpansion::patchworks_unlocked_modified() {
    FlowController* flow = FlowController::get();
    patchworks_unlocked_modified(flow ? flow->get_patchwork_unlock_order(id_expansion) : nullptr);
}

// Take an order of A costing 0, B costing 3 and C costing 5, with {C, B} unlocked. The first pass
// makes it {C, B, A} and the second sets puzzles_unlocked to {B, C}, following the order rather
// than the time of unlocking. Calling it again adds nothing.
void SaveDataExpansion::patchworks_unlocked_modified(const PatchworkUnlockOrderResource* order) {
    if (order == nullptr) {
        eng::logf(
            "patchworks_unlocked_modified: no unlock order for expansion '{}', unlock lists left as they are",
            id_expansion);
        return;
    }
    for (const auto& entry : order->patchwork_unlock_order) {
        if (entry && entry->puzzle_pieces == 0 && !is_unlocked(entry->patchwork_name)) {
            patchworks_unlocked.push_back(entry->patchwork_name);
        }
    }
    // Built from scratch, so names that no longer qualify drop out.
    std::vector<std::string> puzzles;
    for (const auto& entry : order->patchwork_unlock_order) {
        if (entry && entry->puzzle_pieces != 0 && is_unlocked(entry->patchwork_name)) {
            puzzles.push_back(entry->patchwork_name);
        }
    }
    puzzles_unlocked = std::move(puzzles);
}

bool SaveDataExpansion::sanitize(std::string_view source) {
    FlowController* flow = FlowController::get();
    return sanitize(source, flow ? flow->get_patchwork_unlock_order(id_expansion) : nullptr);
}

bool SaveDataExpansion::sanitize(std::string_view source, const PatchworkUnlockOrderResource* order) {
    bool repaired = false;
    // 120 pieces become 99 and -2 become 0.
    const int pieces = std::clamp(puzzle_pieces, 0, MAX_PUZZLE_PIECES);
    if (pieces != puzzle_pieces) {
        eng::logf("{}: puzzle_pieces of '{}' is {}, expected 0 to {}; using {}", source, id_expansion,
                  puzzle_pieces, MAX_PUZZLE_PIECES, pieces);
        puzzle_pieces = pieces;
        repaired = true;
    }
    // A name stored twice would make the unlock counts wrong; keep its first place. A name the unlock
    // order does not know can never be played. Sets keep this linear: a save may hold any number of names.
    std::unordered_set<std::string_view> known;
    // Without an order no name can be judged unknown, so only repeats are removed.
    if (order != nullptr) {
        for (const auto& entry : order->patchwork_unlock_order) {
            if (entry) known.insert(entry->patchwork_name);
        }
    }
    // Both sets hold views into strings owned by the order and by patchworks_unlocked, so neither
    // list may change during the loop. `kept` holds copies for that reason.
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> kept;
    size_t twice = 0, unknown = 0;
    const std::string* first_unknown = nullptr;
    for (const std::string& name : patchworks_unlocked) {
        // The unknown test comes first, so a repeated unknown name counts as unknown each time.
        // With A and B known, {A, X, B, A, X} keeps {A, B}, with twice 1 and unknown 2.
        if (order != nullptr && !known.count(name)) {
            if (unknown++ == 0) first_unknown = &name;
        } else if (!seen.insert(name).second) {
            ++twice;
        } else {
            kept.push_back(name);
        }
    }
    if (twice > 0) {
        eng::logf("{}: patchworks_unlocked of '{}' names a patchwork twice; keeping the first", source,
                  id_expansion);
    }
    if (unknown > 0) {
        eng::logf(
            "{}: patchworks_unlocked of '{}' holds {} name(s) that its unlock order does not know ({} "
            "first); dropped",
            source, id_expansion, unknown, eng::RecordReader::describe(*first_unknown));
    }
    if (twice > 0 || unknown > 0) {
        // Must follow the log above, because first_unknown points into the list replaced here.
        patchworks_unlocked = std::move(kept);
        repaired = true;
    }
    for (auto it = achievement_save_dict.begin(); it != achievement_save_dict.end();) {
        if (!it->second) {
            eng::logf("{}: achievement_save_dict[{}] of '{}' is empty; dropped", source, it->first,
                      id_expansion);
            // erase returns the next entry, so `continue` skips the increment; advancing again
            // would miss one.
            it = achievement_save_dict.erase(it);
            repaired = true;
            continue;
        }
        if (it->second->progress < 0) {
            eng::logf("{}: progress of achievement {} in '{}' is {}, expected 0 or more; using 0", source,
                      it->first, id_expansion, it->second->progress);
            it->second->progress = 0;
            repaired = true;
        }
        ++it;
    }
    return repaired;
}

// Achievement entries are copied rather than shared, and null ones are left out. The play in
// progress, the replay choice and puzzles_unlocked start at their defaults.
std::shared_ptr<SaveDataExpansion> SaveDataExpansion::copy() const {
    auto out = std::make_shared<SaveDataExpansion>();
    out->id_expansion = id_expansion;
    out->puzzle_pieces = puzzle_pieces;
    out->patchworks_unlocked = patchworks_unlocked;
    for (const auto& [id, entry] : achievement_save_dict) {
        if (entry) out->achievement_save_dict[id] = entry->copy();
    }
    return out;
}

}  // namespace game
