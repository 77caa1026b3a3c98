// Builds one patchwork's files: sprite images, object and split tables, title image and puzzle picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/name_planner.h"
#include "tools/contentgen/patchwork_target.h"

namespace contentgen {

// What the unlock order says of a patchwork that the pictures depend on.
struct PatchworkEntry {
    bool costs_pieces = false;
    double size_x = 0, size_y = 0;
    std::uint32_t background = 0xFFFFFFFF;  // 0xRRGGBBAA, under the puzzle picture
};

struct PatchworkReport {
    int rows = 0;
    double bare_share = 0;
    std::uintmax_t bytes = 0;
};

class PatchworkBuilder {
  public:
    static constexpr int JIGSAW_SIZE = 1024;

    PatchworkBuilder(const PatchworkTarget& target, const std::vector<PlannedObject>& plan,
                     const PatchworkEntry& entry, std::filesystem::path expansion_dir, std::uint64_t seed);

    // Writes every file; false once one step failed (logged).
    bool build(PatchworkReport& report);

  private:
    struct Placed;
    bool write_title(const std::vector<Placed>& placed) const;
    bool write_jigsaw(const std::vector<Placed>& placed, int focus_x, int focus_y) const;

    PatchworkTarget target_;
    std::vector<PlannedObject> plan_;
    PatchworkEntry entry_;
    std::filesystem::path expansion_dir_;
    std::uint64_t seed_;
};

}  // namespace contentgen
