// Reads the generated content for the content tests: object and split tables as plain rows, PNGs as pixels.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/content_table.h"

namespace test {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // straight RGBA
    // Rows are packed without padding, four bytes to a pixel with alpha last: at width 10, pixel
    // (2, 1) has its alpha at (10 + 2) * 4 + 3 = 51. The caller keeps x and y inside the picture.
    std::uint8_t alpha(int x, int y) const { return pixels[(std::size_t(y) * width + x) * 4 + 3]; }
};

inline std::optional<RgbaImage> read_png(const std::filesystem::path& file) {
    png_image image;
    // libpng's simplified API wants the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // Makes libpng convert the file's own format to RGBA; PNG_IMAGE_SIZE() below depends on it.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return std::nullopt;
    return out;
}

struct ObjectRow {
    std::string name;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string sprite;
};

struct SplitRow {
    std::string sprite;
    int x = 0, y = 0;
};

}  // namespace test
