/*
 * Draws by walking the list and subtracting each weight from a number below their total, so a name
 * of weight 0 is never drawn.
 */
#include "game/flow/patchwork_draw.h"

namespace game {

bool PatchworkDraw::acceptable(std::string_view name, std::string_view current_name) {
    return !name.empty() && name != "final" && name != current_name;
}

int PatchworkDraw::draw(const std::vector<std::string>& unlocked, std::string_view current_name,
                        uint64_t random_value) {
    auto weight = [&](size_t i) -> uint64_t {
        if (!acceptable(unlocked[i], current_name)) return 0;
        return i + 1 == unlocked.size() ? 2 : 1;
    };
    uint64_t total = 0;
    for (size_t i = 0; i < unlocked.size(); ++i) total += weight(i);
    // Also keeps the modulo below from dividing by zero.
    if (total == 0) return -1;

    // With {"a", "b", "c"} and "a" just played, the weights are 0, 1, 2 and the total 3;
    // random_value 7 gives r = 1, which passes "b" and lands on "c".
    uint64_t r = random_value % total;
    for (size_t i = 0; i < unlocked.size(); ++i) {
        const uint64_t w = weight(i);
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    return -1;
}

}  // namespace game
