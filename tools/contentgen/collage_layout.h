// Places a patchwork's pictures into a dense collage: each covers as much bare ground as it can while the
// pictures beneath it stay mostly in sight.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tools/contentgen/patchwork_target.h"
#include "tools/contentgen/sprite_image.h"

namespace contentgen {

// One picture as the layout sees it: its size in patchwork units and which grid cells it covers.
struct CollagePiece {
    double half_width = 0, half_height = 0;  // patchwork units
    int mask_width = 0, mask_height = 0;     // cells
    std::vector<std::uint8_t> mask;          // 1 where the picture is opaque
    int mask_count = 0;

    // Samples the image's opacity at every cell centre; `scale` is image pixels per patchwork unit.
    static CollagePiece from_image(const SpriteImage& image, double scale, int cell);
};

struct CollageCentre {
    int x = 0, y = 0;
};

class CollageLayout {
  public:
    static constexpr int CELL = 8;  // patchwork units per grid cell

    explicit CollageLayout(const PatchworkTarget& target);

    // Places the pieces in drawing order (a later one lies over the earlier ones); the first is kept near the
    // middle. Every centre keeps its piece's box within the patchwork's extent.
    std::vector<CollageCentre> place(const std::vector<CollagePiece>& pieces, std::mt19937_64& rng);

    // Share of the grid that no picture covers, after `place`.
    double bare_share() const;

  private:
    struct Candidate {
        int cx = 0, cy = 0;
        double score = -1e300;
    };
    bool evaluate(const CollagePiece& piece, int cx, int cy, double keep, double& score);
    void commit(const CollagePiece& piece, int index, int cx, int cy);

    PatchworkTarget target_;
    int grid_w_ = 0, grid_h_ = 0;
    std::vector<int> owner_;
    std::vector<int> visible_, total_;
    std::vector<int> lost_, touched_;
};

}  // namespace contentgen
