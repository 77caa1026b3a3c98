/*
 * Describes one unlock entry. puzzle_pieces defaults to 0, which the unlock order validator counts
 * as cost-free for a patchwork but faults on the final entry.
 */
#include "game/resources/patchwork_unlock_info_resource.h"

namespace game {

std::vector<eng::RecordField> PatchworkUnlockInfoResource::describe() {
    using R = PatchworkUnlockInfoResource;
    return {eng::field("patchwork_name", &R::patchwork_name),
            eng::field("puzzle_pieces", &R::puzzle_pieces),
            eng::field("to_find", &R::to_find),
            eng::field("maximum_multiples", &R::maximum_multiples),
            eng::field("size", &R::size),
            eng::field("colors", &R::colors)};
}

}  // namespace game
