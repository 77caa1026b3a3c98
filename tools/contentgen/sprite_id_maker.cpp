/*
 * Joins a random prefix and one to three hyphenated groups of digits, drawing again until the id
 * is new.
 */
#include "tools/contentgen/sprite_id_maker.h"

namespace contentgen {

std::string SpriteIdMaker::next() {
    // Repeats act as weights: "g" comes up three times in six, "path" twice, "Group_" once.
    static const char* const PREFIXES[] = {"g", "g", "g", "path", "path", "Group_"};
    std::uniform_int_distribution<int> prefix(0, 5), groups(1, 3), digits(1, 4), digit(0, 9);
    for (;;) {
        std::string id = PREFIXES[prefix(rng_)];
        int group_count = groups(rng_);
        for (int g = 0; g < group_count; ++g) {
            if (g) id += '-';
            int length = digits(rng_);
            for (int d = 0; d < length; ++d) id += char('0' + digit(rng_));
        }
        if (given_.insert(id).second) return id;
    }
}

}  // namespace contentgen
