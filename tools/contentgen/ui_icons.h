// The interface's own icons: every SVG picture of a folder drawn at one size into a PNG of the same name.
#pragma once

#include <filesystem>

namespace contentgen {

class UiIcons {
  public:
    // Pixels of an icon's longer side; screens draw them at the size their layout asks.
    static constexpr double LONG_SIDE = 128.0;
    // The achievement icons also spin in large over the screen.
    static constexpr double ACHIEVEMENT_LONG_SIDE = 256.0;

    // False, after a message naming the file, when a picture cannot be drawn or written. A missing folder
    // has no icons to draw; its subfolders are not read.
    static bool build(const std::filesystem::path& svg_folder, const std::filesystem::path& out_folder,
                      double long_side = LONG_SIDE);
};

}  // namespace contentgen
