// An expansion's unlock order: its patchworks in the order they unlock, the final puzzle last.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"
#include "game/resources/patchwork_unlock_info_resource.h"

namespace game {

class PatchworkUnlockOrderResource : public eng::RecordBase<PatchworkUnlockOrderResource> {
  public:
    static constexpr std::string_view TYPE = "PatchworkUnlockOrderResource";
    static std::vector<eng::RecordField> describe();

    // The content path of an expansion's unlock order, "data/<id>/patchwork_unlock_order_<id>".
    static std::string path_for(std::string_view expansion_id);
    // Reads an expansion's unlock order; null (logged) when missing or malformed.
    static std::shared_ptr<PatchworkUnlockOrderResource> load(std::string_view expansion_id);

    // The first entry with that name, or null.
    std::shared_ptr<PatchworkUnlockInfoResource> find(std::string_view patchwork_name) const;

    std::vector<std::shared_ptr<PatchworkUnlockInfoResource>> patchwork_unlock_order;
};

}  // namespace game
