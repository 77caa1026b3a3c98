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
    // The same from the file's bytes; `name` is what the message calls it.
    static std::optional<Image> decode_png(const std::vector<std::uint8_t>& bytes, const std::string& name);
    // The width and height a PNG's header gives, or nothing (with no message) when it is no PNG.
    static std::optional<Vec2i> png_size(const std::vector<std::uint8_t>& bytes);
    // Decodes a PNG of `size` into `to` (rows `stride` bytes apart) with premultiplied alpha, rounded as
    // the renderer rounds; the reason, naming `name`, when it cannot.
    static std::optional<std::string> decode_png_premultiplied(const std::vector<std::uint8_t>& bytes,
                                                               const std::string& name, Vec2i size,
                                                               std::uint8_t* to, std::size_t stride);
    // A whole file's bytes; nothing, with `error` naming the file, when it cannot be read. Logs nothing, so
    // worker threads can call it.
    static std::optional<std::vector<std::uint8_t>> read_file(const std::string& file, std::string& error);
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
