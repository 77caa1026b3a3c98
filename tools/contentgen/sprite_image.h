// A rendered picture in premultiplied ARGB (cairo's layout), cropped or not, that can be saved as a PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace contentgen {

class SpriteImage {
  public:
    SpriteImage() = default;
    // Takes ownership of the surface.
    explicit SpriteImage(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {}

    // A new transparent image; empty when the size is not positive.
    static SpriteImage blank(int width, int height);

    bool empty() const { return !surface_ || width() <= 0 || height() <= 0; }
    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    std::uint8_t alpha(int x, int y) const;

    // The image cut down to the bounds of its non-transparent pixels; `offset_x`/`offset_y` take where the
    // cut began. Empty when every pixel is transparent.
    SpriteImage cropped(int& offset_x, int& offset_y) const;

    // Writes straight (not premultiplied) RGBA; false after a message naming the file.
    bool write_png(const std::filesystem::path& file) const;

  private:
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace contentgen
