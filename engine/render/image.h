// An RGBA8 picture in memory: decoded from PNG, written to PNG, read back from a frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Image {
  public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    // Decodes a PNG file; logs the file and the reason and returns nothing when it is missing or broken.
    static std::optional<Image> load_png(const std::string& file);
    // Writes without filters at zlib level 1: screenshots and test frames favour speed over size.
    bool save_png(const std::string& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Rows top to bottom, four bytes a pixel.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    void flip_vertically();

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace eng
