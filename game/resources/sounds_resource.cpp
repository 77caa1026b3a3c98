/*
 * Exposes the key-to-path map as the record's single field.
 */
#include "game/resources/sounds_resource.h"

namespace game {

std::vector<eng::RecordField> SoundsResource::describe() {
    return {eng::field("sounds", &SoundsResource::sounds)};
}

}  // namespace game
