/*
 * Describes the expansion set record and loads it from a content path derived from the expansion
 * id.
 */
#include "game/resources/expansion_set_resource.h"

#include <fmt/format.h>

#include "engine/data/record_file.h"

namespace game {

std::vector<eng::RecordField> ExpansionSetResource::describe() {
    using R = ExpansionSetResource;
    return {eng::field("id", &R::id), eng::field("background_scene_name", &R::background_scene_name),
            eng::field("color_title_background", &R::color_title_background)};
}

std::string ExpansionSetResource::path_for(std::string_view expansion_id) {
    // The single argument fills both places: the id "sea" gives data/sea/expansion_set_sea. The
    // validator uses the same path in its messages.
    return fmt::format("data/{0}/expansion_set_{0}", expansion_id);
}

std::shared_ptr<ExpansionSetResource> ExpansionSetResource::load(std::string_view expansion_id) {
    return eng::RecordFile::load_content_as<ExpansionSetResource>(path_for(expansion_id));
}

}  // namespace game
