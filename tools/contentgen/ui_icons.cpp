/*
 * Draws the SVG files lying directly in one folder as PNGs in another and stops at the first that
 * fails, leaving those already written in place.
 */
#include "tools/contentgen/ui_icons.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "tools/contentgen/svg_rasterizer.h"

namespace fs = std::filesystem;

namespace contentgen {

bool UiIcons::build(const fs::path& svg_folder, const fs::path& out_folder, double long_side) {
    std::error_code ec;
    // A path that is a plain file also counts as nothing to draw.
    if (!fs::is_directory(svg_folder, ec)) return true;
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(svg_folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") pictures.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes every run draw, and fail, in the same
    // order.
    std::sort(pictures.begin(), pictures.end());
    fs::create_directories(out_folder, ec);
    for (const fs::path& svg : pictures) {
        SvgRasterizer rasterizer(svg);
        if (!rasterizer.ok()) return false;
        SpriteImage image = rasterizer.render(long_side, 0.0);
        if (image.empty()) {
            eng::logf("contentgen: the icon {} drew nothing", svg.string());
            return false;
        }
        if (!image.write_png(out_folder / (svg.stem().string() + ".png"))) return false;
    }
    return true;
}

}  // namespace contentgen
