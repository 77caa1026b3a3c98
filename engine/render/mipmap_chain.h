// The smaller levels of a picture for mipmapped sampling, made on the CPU: the GL driver's own mipmap
// generation takes hundreds of milliseconds a large page on a software renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace eng {

class MipmapChain {
  public:
    // Levels 1 onwards of premultiplied pixels of `size` (rows `stride` bytes apart), each half the one
    // before (rounded down, at least 1), down to 1x1; each pixel the mean of the 2x2 above it.
    static std::vector<Image> make(const std::uint8_t* pixels, Vec2i size, std::size_t stride);
    // How many levels a picture of `size` has, itself included.
    static int levels(Vec2i size);
};

}  // namespace eng
