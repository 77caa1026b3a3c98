// Builds an expansion's title collage: the quilt picture with every patchwork's title image laid on it, and
// the scene that places a title sprite exactly over each of those images, under a cover rectangle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

class TitleCollageBuilder {
  public:
    // Side of the square picture, in its own pixels. At the title's scale of 22 and a design width of 1000
    // the shorter edge of the view spans 1000 of them, so 2240 covers every turn of a view up to 2:1.
    static constexpr int PICTURE_SIDE = 2240;
    static constexpr double TITLE_SCALE = 22.0;
    // Longer side of a title object on the picture, in picture pixels.
    static constexpr double OBJECT_LONG_SIDE = 360.0;

    // One playable entry of the unlock order.
    struct Entry {
        std::string name;
        std::vector<std::uint32_t> colors;  // 0xRRGGBBAA
    };

    TitleCollageBuilder(std::string expansion, std::filesystem::path content_root, std::uint64_t seed);

    // Reads the playable entries (every one but "final") of an unlock order record; false after a message.
    static bool read_entries(const std::filesystem::path& unlock_order, std::vector<Entry>& out);

    // Writes assets/title/title_background_<id>.png and data/<id>/title_background_<id>; needs the title
    // images of every entry written first. False after a message.
    bool build(const std::vector<Entry>& entries) const;

  private:
    std::string expansion_;
    std::filesystem::path root_;
    std::uint64_t seed_;
};

}  // namespace contentgen
