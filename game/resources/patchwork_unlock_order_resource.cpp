/*
 * Describes an expansion's unlock order, loads it by expansion id and looks its entries up by
 * name.
 */
#include "game/resources/patchwork_unlock_order_resource.h"

#include <fmt/format.h>

#include "engine/data/record_file.h"

namespace game {

std::vector<eng::RecordField> PatchworkUnlockOrderResource::describe() {
    return {eng::field("patchwork_unlock_order", &PatchworkUnlockOrderResource::patchwork_unlock_order)};
}

std::string PatchworkUnlockOrderResource::path_for(std::string_view expansion_id) {
    return fmt::format("data/{0}/patchwork_unlock_order_{0}", expansion_id);
}

std::shared_ptr<PatchworkUnlockOrderResource> PatchworkUnlockOrderResource::load(
    std::string_view expansion_id) {
    // The order's list holds records of this type, so the type is registered before the read.
    eng::RecordRegistry::add<PatchworkUnlockInfoResource>();
    return eng::RecordFile::load_content_as<PatchworkUnlockOrderResource>(path_for(expansion_id));
}

std::shared_ptr<PatchworkUnlockInfoResource> PatchworkUnlockOrderResource::find(
    std::string_view patchwork_name) const {
    // Null entries are skipped. The result shares the entry with the list, so a change made
    // through it shows in the order too.
    for (const auto& entry : patchwork_unlock_order) {
        if (entry && entry->patchwork_name == patchwork_name) return entry;
    }
    return nullptr;
}

}  // namespace game
