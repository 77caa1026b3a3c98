// The patchworks' object tables, each read once per run and kept parsed with its counts of singles and
// multiples, under the expansion and the patchwork's name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class ContentTable;
}

namespace game {

class PatchworkDataCache {
  public:
    // One row of the object table: one instance of an object.
    struct PatchworkObject {
        std::string name;
        // 1 for a single; for a multiple the number of its rows, the same on each of them.
        int count = 1;
        eng::Vec2 bb_tl{0.0f};
        eng::Vec2 bb_br{0.0f};
        // "" where the row has no sprite id.
        std::string sprite;
    };

    struct PatchworkData {
        std::string name;
        std::vector<PatchworkObject> objects;
        double sprite_scale_factor = 1.0;
    };

    struct ObjectCount {
        std::string name;
        int count = 0;
    };

    struct ObjectCounts {
        std::vector<ObjectCount> singles;
        std::vector<ObjectCount> multiples;
    };

    struct PatchworkCacheEntry {
        PatchworkData patchwork_data;
        ObjectCounts object_counts;
    };

    // The content path of a patchwork's object table.
    static std::string table_path(std::string_view expansion, std::string_view patchwork_name);
    // Turns a read table into its records; nothing, after one message naming the table, the constant and
    // the row, when the table lacks what the play relies on.
    static std::optional<PatchworkCacheEntry> parse(const eng::ContentTable& table, std::string_view path,
                                                    const std::string& patchwork_name);

    // Reads and keeps the table unless it is held already; true when it is held afterwards.
    bool load_patchwork_data(const std::string& expansion, const std::string& patchwork_name);
    // Null when the table cannot be had; loads it on first use.
    const PatchworkData* get_patchwork_data(const std::string& expansion, const std::string& patchwork_name);
    // The counts for a play: every multiple with `maximum_multiples` 0 or less, else only those with at most
    // that many instances. Nothing when the table cannot be had.
    std::optional<ObjectCounts> get_object_counts(const std::string& expansion,
                                                  const std::string& patchwork_name,
                                                  int maximum_multiples = 0);

    bool contains(const std::string& expansion, const std::string& patchwork_name) const;
    std::size_t size() const { return entries_.size(); }
    // How many tables were read from files (a repeated request counts nothing).
    int loads() const { return loads_; }

  private:
    // Keyed by expansion too: a name used by two expansions never shares one table.
    std::map<std::pair<std::string, std::string>, PatchworkCacheEntry, std::less<>> entries_;
    int loads_ = 0;
};

}  // namespace game
