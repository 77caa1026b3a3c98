// The sound table: every sound effect the game plays by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/record_base.h"

namespace game {

class SoundsResource : public eng::RecordBase<SoundsResource> {
  public:
    static constexpr std::string_view TYPE = "SoundsResource";
    static std::vector<eng::RecordField> describe();

    // Key to the content path of its sound file.
    eng::OrderedMap<std::string> sounds;
};

}  // namespace game
