// Checks an expansion's unlock order and expansion set against what the game relies on, naming the field at
// fault: unique names with tables, costs that make square puzzles, "final" last, enough cost-free entries, a
// to_find that the playable patchworks can meet, sizes that cover the boxes, a colour for every play.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/resources/expansion_set_resource.h"
#include "game/resources/patchwork_unlock_order_resource.h"

namespace game {

class PatchworkUnlockOrderValidator {
  public:
    // Whether an object name can be asked: by default, its translation in the current locale is neither empty
    // nor the name itself.
    using IsTranslated = std::function<bool(const std::string& name)>;
    static bool translated_in_current_locale(const std::string& name);

    // What the conditions need of one patchwork's object table.
    struct TableFacts {
        int translated_singles = 0;
        int min_x = 0, max_x = 0, min_y = 0, max_y = 0;  // extent of the boxes
    };
    // Reads assets/patchworks/<expansion>/<name>_data; nothing (logged by the table reader) when it cannot.
    static std::optional<TableFacts> read_table(std::string_view expansion_id,
                                                std::string_view patchwork_name,
                                                const IsTranslated& translated);

    // Checks both records of the expansion, reading each patchwork's object table; logs every fault and
    // returns true when there is none. Either record may be null (it failed to load), which is itself a
    // fault.
    bool validate(std::string_view expansion_id, const PatchworkUnlockOrderResource* order,
                  const ExpansionSetResource* set,
                  const IsTranslated& translated = translated_in_current_locale);

    // The faults of the last validate, each "<record path>: <field>: <what is wrong>".
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    void fault(std::string message);
    std::vector<std::string> faults_;
};

}  // namespace game
