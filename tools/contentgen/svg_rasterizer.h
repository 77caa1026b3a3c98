// Draws one SVG picture at any size and turn with librsvg, for sprites that stay crisp at the closest zoom.
#pragma once

#include <filesystem>
#include <memory>

#include "tools/contentgen/sprite_image.h"

typedef struct _RsvgHandle RsvgHandle;

namespace contentgen {

class SvgRasterizer {
  public:
    // Parses the file; `ok()` is false (logged) when it cannot be read or parsed.
    explicit SvgRasterizer(const std::filesystem::path& svg);

    bool ok() const { return handle_ != nullptr; }
    // The picture with its longer side `long_side` pixels before turning, turned by `radians`, on a canvas
    // that holds the whole turned picture. Empty when drawing fails.
    SpriteImage render(double long_side, double radians) const;

  private:
    std::shared_ptr<RsvgHandle> handle_;
    double width_ = 0, height_ = 0;
};

}  // namespace contentgen
