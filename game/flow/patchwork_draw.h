// The weighted draw of a new play's patchwork among the unlocked names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PatchworkDraw {
  public:
    // A name can start a play unless it is empty, "final" or the patchwork just played.
    static bool acceptable(std::string_view name, std::string_view current_name);

    // Index into `unlocked` of the name that `random_value` draws, or -1 when no name is acceptable.
    // Each acceptable name weighs 1; the list's last name, as a rule the newest unlock, weighs 2.
    static int draw(const std::vector<std::string>& unlocked, std::string_view current_name,
                    uint64_t random_value);
};

}  // namespace game
