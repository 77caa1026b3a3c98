/*
 * Supplies the fixed counts, sprite scales and extents that a patchwork has to meet, as one table
 * built on the first call and handed out by reference.
 */
#include "tools/contentgen/patchwork_target.h"

namespace contentgen {

const std::vector<PatchworkTarget>& PatchworkTarget::zandrel() {
    // The values follow the field order of PatchworkTarget. In each row, rows equals singles plus
    // multiple_instances, as in 111 + 126 = 237; the builder rejects a plan that misses this.
    static const std::vector<PatchworkTarget> targets = {
        {"clownfish", 111, 39, 237, 126, 7, 1.0, -2069, 2064, -1136, 1146},
        {"domino", 143, 38, 237, 94, 5, 1.0, -2043, 2055, -1324, 1340},
        {"goat", 105, 29, 181, 76, 6, 1.0, -1796, 1776, -2070, 2054},
        {"ladybug", 118, 43, 258, 140, 9, 1.0, -2044, 2063, -1816, 1801},
        {"octopus", 157, 33, 257, 100, 8, 1.0, -2043, 2043, -1914, 1916},
        {"owl", 138, 53, 267, 129, 5, 0.9, -1709, 1719, -2050, 2035},
        {"paintbrush", 117, 38, 216, 99, 5, 1.0, -1077, 1073, -2057, 2056},
        {"platypus", 111, 25, 168, 57, 6, 1.0, -2048, 2062, -1715, 1710},
        {"triceratops", 133, 34, 242, 109, 7, 1.2, -2046, 2052, -964, 969},
        {"vulture", 144, 30, 242, 98, 9, 1.2, -2046, 2041, -1541, 1548},
        {"watermelon", 156, 23, 217, 61, 4, 1.0, -2049, 2043, -1499, 1494},
        {"whale", 99, 32, 173, 74, 5, 1.5, -2054, 2056, -1295, 1282},
    };
    return targets;
}

}  // namespace contentgen
