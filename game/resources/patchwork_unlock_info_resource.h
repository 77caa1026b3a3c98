// One entry of an expansion's unlock order: a patchwork (or "final"), what unlocks it and what a play asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/record_base.h"

namespace game {

class PatchworkUnlockInfoResource : public eng::RecordBase<PatchworkUnlockInfoResource> {
  public:
    static constexpr std::string_view TYPE = "PatchworkUnlockInfoResource";
    // The name of the final puzzle's entry, which has no tables.
    static constexpr std::string_view FINAL = "final";
    static std::vector<eng::RecordField> describe();

    bool is_final() const { return patchwork_name == FINAL; }

    std::string patchwork_name;
    int puzzle_pieces = 0;
    int to_find = 0;
    int maximum_multiples = 0;
    eng::Vec2 size{0.0f, 0.0f};
    std::vector<eng::Color> colors;
};

}  // namespace game
