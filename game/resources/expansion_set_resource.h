// The few values that present an expansion on the title: its id and the title's clear colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/record_base.h"

namespace game {

class ExpansionSetResource : public eng::RecordBase<ExpansionSetResource> {
  public:
    static constexpr std::string_view TYPE = "ExpansionSetResource";
    static std::vector<eng::RecordField> describe();

    // The content path of an expansion's set, "data/<id>/expansion_set_<id>".
    static std::string path_for(std::string_view expansion_id);
    // Reads an expansion's set; null (logged) when missing or malformed.
    static std::shared_ptr<ExpansionSetResource> load(std::string_view expansion_id);

    std::string id;
    std::string background_scene_name;
    eng::Color color_title_background{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace game
