/*
 * Checks an expansion's unlock order, its expansion set and the object tables of its patchworks,
 * logging and collecting a message for each fault. validate first goes through the entries one by
 * one and keeps what read_table finds, then tests the final entry and the number of cost-free
 * patchworks, and last compares each to_find with the tables playable at that point. A fault does
 * not stop the run unless the order is missing or empty, so one call can report many.
 */
#include "game/resources/patchwork_unlock_order_validator.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/data/content_table.h"
#include "engine/data/translations.h"

namespace game {

namespace {

// The most pieces a player can hold.
constexpr int MOST_PIECES = 99;

// Squaring the rounded root settles it: 16 gives side 4 and passes, 15 also rounds to 4 but is not
// 16, and 1 fails on the smallest side.
bool is_square_puzzle(int pieces) {
    int side = int(std::lround(std::sqrt(double(pieces))));
    return side >= 2 && side * side == pieces;
}

bool is_lower_case_word(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

// A text equal to its key counts as untranslated, so a word whose translation is spelt exactly
// like the key is not counted either.
bool PatchworkUnlockOrderValidator::translated_in_current_locale(const std::string& name) {
    std::string text = eng::Translations::instance().translate(name);
    return !text.empty() && text != name;
}

// Gives nullopt when the table or either of its lists is missing; a malformed row or point inside
// a list is only skipped.
std::optional<PatchworkUnlockOrderValidator::TableFacts> PatchworkUnlockOrderValidator::read_table(
    std::string_view expansion_id, std::string_view patchwork_name, const IsTranslated& translated) {
    auto table =
        eng::ContentTable::load(fmt::format("assets/patchworks/{}/{}_data", expansion_id, patchwork_name));
    if (!table) return std::nullopt;
    const eng::Json* singles = table->get_list("SINGLES");
    const eng::Json* objects = table->get_list("OBJECTS");
    if (!singles || !objects) return std::nullopt;
    TableFacts facts;
    for (const auto& name : *singles) {
        if (name.is_string() && translated(name.get<std::string>())) ++facts.translated_singles;
    }
    // The extremes start inverted so that the first usable point replaces all four.
    facts.min_x = facts.min_y = INT_MAX;
    facts.max_x = facts.max_y = INT_MIN;
    for (const auto& row : *objects) {
        if (!row.is_object() || !row.contains("bb") || !row["bb"].is_array()) continue;
        for (const auto& point : row["bb"]) {
            if (!point.is_object() || !point.contains("x") || !point.contains("y")) continue;
            if (!point["x"].is_number() || !point["y"].is_number()) continue;
            int x = point["x"].get<int>(), y = point["y"].get<int>();
            facts.min_x = std::min(facts.min_x, x);
            facts.max_x = std::max(facts.max_x, x);
            facts.min_y = std::min(facts.min_y, y);
            facts.max_y = std::max(facts.max_y, y);
        }
    }
    // Still inverted means that no point was usable. Zeros then ask for no size at all, and keep
    // INT_MIN away from the std::abs calls in validate, where it would overflow.
    if (facts.min_x > facts.max_x) facts.min_x = facts.max_x = facts.min_y = facts.max_y = 0;
    return facts;
}

void PatchworkUnlockOrderValidator::fault(std::string message) {
    // Logged before the move, which leaves the content of message unspecified.
    eng::log(message);
    faults_.push_back(std::move(message));
}

bool PatchworkUnlockOrderValidator::validate(std::string_view expansion_id,
                                             const PatchworkUnlockOrderResource* order,
                                             const ExpansionSetResource* set,
                                             const IsTranslated& translated) {
    // Faults of an earlier call are dropped, so the result speaks for this call alone.
    faults_.clear();
    const std::string order_path = PatchworkUnlockOrderResource::path_for(expansion_id);
    const std::string set_path = ExpansionSetResource::path_for(expansion_id);

    if (!set) {
        fault(fmt::format("{}: missing: every carried expansion needs its expansion set", set_path));
    } else if (set->id != expansion_id) {
        fault(fmt::format("{}: id: \"{}\" is not the expansion id \"{}\"", set_path, set->id, expansion_id));
    }
    if (!order) {
        fault(fmt::format("{}: missing: every carried expansion needs its unlock order", order_path));
        return false;
    }

    const auto& entries = order->patchwork_unlock_order;
    // Builds the place a message opens with, such as data/sea/patchwork_unlock_order_sea:
    // patchwork_unlock_order[2] ("boat").size. A null entry gets no label, as it has no name to
    // show.
    auto field = [&](std::size_t i, std::string_view name) {
        std::string label = entries[i] ? fmt::format(" (\"{}\")", entries[i]->patchwork_name) : "";
        return fmt::format("{}: patchwork_unlock_order[{}]{}.{}", order_path, i, label, name);
    };
    if (entries.empty()) {
        fault(fmt::format("{}: patchwork_unlock_order: empty", order_path));
        return false;
    }

    std::map<std::string, std::size_t> first_index;
    // Keyed by entry index, so that the last loop can compare positions in the order.
    std::map<std::size_t, TableFacts> tables;
    int cost_free = 0;
    std::optional<std::size_t> final_index;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (!entry) {
            fault(fmt::format("{}: patchwork_unlock_order[{}]: empty entry", order_path, i));
            continue;
        }
        const std::string& name = entry->patchwork_name;
        // emplace leaves an existing name untouched, so on a repeat it->second is still the first
        // index.
        auto [it, fresh] = first_index.emplace(name, i);
        if (!fresh) {
            fault(fmt::format("{}: \"{}\" stands twice, first at [{}]", field(i, "patchwork_name"), name,
                              it->second));
        }
        if (!is_lower_case_word(name)) {
            fault(fmt::format("{}: \"{}\" is not a lower-case patchwork name", field(i, "patchwork_name"),
                              name));
        }
        if (entry->is_final()) {
            // The first "final" is kept; a later one is already reported as a repeated name.
            if (!final_index) final_index = i;
        } else if (fresh && is_lower_case_word(name)) {
            // Only the first entry of a well-formed name is read, so each table loads at most once
            // and a malformed name never becomes part of a path. tables therefore holds no null
            // and no final entries.
            if (auto facts = read_table(expansion_id, name, translated)) {
                tables[i] = *facts;
            } else {
                fault(fmt::format("{}: no readable object table at assets/patchworks/{}/{}_data",
                                  field(i, "patchwork_name"), expansion_id, name));
            }
        }

        int pieces = entry->puzzle_pieces;
        if (pieces == 0) {
            // Zero means cost-free for a patchwork; for the final entry it is reported after the
            // loop. Of the other counts, the largest accepted is 81, the last square below 99.
            if (!entry->is_final()) ++cost_free;
        } else if (!is_square_puzzle(pieces) || pieces > MOST_PIECES) {
            fault(
                fmt::format("{}: {} is not a square number from 4 to {} (the puzzle is a square grid and a "
                            "player holds at most {} pieces)",
                            field(i, "puzzle_pieces"), pieces, MOST_PIECES, MOST_PIECES));
        }

        if (!entry->is_final()) {
            if (entry->colors.empty())
                fault(fmt::format("{}: empty; a play needs a background colour", field(i, "colors")));
            auto facts = tables.find(i);
            if (facts != tables.end()) {
                const TableFacts& t = facts->second;
                // The boxes are measured from the middle of the area, so each side needs twice the
                // farthest reach: x from -300 to 450 needs a width of 900.
                double need_x = 2.0 * std::max(std::abs(t.min_x), std::abs(t.max_x));
                double need_y = 2.0 * std::max(std::abs(t.min_y), std::abs(t.max_y));
                if (entry->size.x < need_x || entry->size.y < need_y) {
                    fault(fmt::format(
                        "{}: [{}, {}] does not cover the boxes, which reach x {}..{} and y {}..{} "
                        "(at least [{}, {}])",
                        field(i, "size"), entry->size.x, entry->size.y, t.min_x, t.max_x, t.min_y, t.max_y,
                        need_x, need_y));
                }
            }
        }
    }

    if (!final_index) {
        fault(fmt::format("{}: patchwork_unlock_order: no \"final\" entry", order_path));
    } else {
        // The subtraction cannot wrap, because an empty list has already returned. final_index is
        // set only from a non-null entry, which makes the dereference below valid.
        if (*final_index != entries.size() - 1) {
            fault(fmt::format("{}: \"final\" must be the last entry", field(*final_index, "patchwork_name")));
        }
        if (entries[*final_index]->puzzle_pieces == 0) {
            fault(fmt::format("{}: 0; the final puzzle needs a piece count",
                              field(*final_index, "puzzle_pieces")));
        }
    }
    if (cost_free < 2) {
        fault(
            fmt::format("{}: patchwork_unlock_order: {} entries besides \"final\" cost no pieces, at least 2 "
                        "needed so that a play can be drawn besides the last one",
                        order_path, cost_free));
    }

    // While an entry is the next to unlock, what can be played is every cost-free patchwork and every entry
    // before it; after the last, everything.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Cost-free entries are never the next to unlock, so their to_find is not examined.
        if (!entries[i] || entries[i]->puzzle_pieces == 0) continue;
        int to_find = entries[i]->to_find;
        if (to_find < 1) {
            fault(
                fmt::format("{}: {}; a regular play asks at least one object", field(i, "to_find"), to_find));
            // A count below 1 is reported once, without comparing it with the tables.
            continue;
        }
        bool after_all = i + 1 == entries.size();
        for (const auto& [j, facts] : tables) {
            // An entry that costs pieces is not playable while it is itself next, hence j < i.
            // With two free patchworks at 0 and 1 and paid ones at 2 and 3, entry 2 is held
            // against tables 0 and 1, and entry 3 against 0, 1 and 2; the last entry is held
            // against every table.
            bool playable = entries[j]->puzzle_pieces == 0 || j < i || after_all;
            // One fault for each table that falls short: a to_find of 12 fails against a patchwork
            // with 10 translated singles.
            if (playable && facts.translated_singles < to_find) {
                fault(fmt::format("{}: {} is more than the {} translated singles of \"{}\"",
                                  field(i, "to_find"), to_find, facts.translated_singles,
                                  entries[j]->patchwork_name));
            }
        }
    }
    return faults_.empty();
}

}  // namespace game
