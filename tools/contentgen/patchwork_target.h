// What one patchwork of the expansion must hold: its counts, sprite scale and the extent of its boxes.
#pragma once

#include <string>
#include <vector>

namespace contentgen {

struct PatchworkTarget {
    std::string id;
    int singles = 0;
    int multiples = 0;
    int rows = 0;
    int multiple_instances = 0;
    int most_instances = 0;
    double sprite_scale_factor = 1.0;
    int x_from = 0, x_to = 0;
    int y_from = 0, y_to = 0;

    int width() const { return x_to - x_from; }
    int height() const { return y_to - y_from; }

    // The twelve patchworks of the zandrel expansion.
    static const std::vector<PatchworkTarget>& zandrel();
};

}  // namespace contentgen
