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
    // At the title's scale of 22 and a design width of 1000 the shorter edge of the view spans 1000 picture
    // pixels: a quilt of 23 squares of 112 (half side 1288) holds every turn of a view up to 21:9 (half
    // diagonal 1269).
    static constexpr int QUILT_SQUARES = 23;
    static constexpr int QUILT_SIDE = QUILT_SQUARES * 112;
    // Around the quilt a binding, then a plain band of the backdrop's colour, wide enough that the edge texel
    // of every mipmap level down to 64 pixels a texel is the backdrop's colour alone.
    static constexpr int BINDING = 20;
    static constexpr int BACKDROP_BAND = 68;
    // Side of the square picture, in its own pixels: 43 x 64, so the first six mipmap levels halve exactly.
    static constexpr int PICTURE_SIDE = QUILT_SIDE + 2 * (BINDING + BACKDROP_BAND);
    static_assert(PICTURE_SIDE % 64 == 0 && BACKDROP_BAND >= 64);
    // The collage draws a square this far out from its middle; the texture's clamped edge makes all of it
    // past the picture plain backdrop. It reaches past the corners of a 4:1 window at the start-up's view
    // size of 500 (half diagonal about 46900 picture pixels), so no window ever sees past it.
    static constexpr int BACKDROP_HALF_SIDE = 48000;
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
