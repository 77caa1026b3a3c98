#include "engine/render/mipmap_chain.h"

#include <algorithm>

namespace eng {

int MipmapChain::levels(Vec2i size) {
    int levels = 1;
    for (int longest = std::max(size.x, size.y); longest > 1; longest /= 2) ++levels;
    return levels;
}

std::vector<Image> MipmapChain::make(const std::uint8_t* pixels, Vec2i size, std::size_t stride) {
    std::vector<Image> chain;
    const std::uint8_t* from = pixels;
    std::size_t from_stride = stride;
    Vec2i from_size = size;
    while (from_size.x > 1 || from_size.y > 1) {
        const Vec2i to_size(std::max(from_size.x / 2, 1), std::max(from_size.y / 2, 1));
        Image level(to_size.x, to_size.y);
        std::uint8_t* to = level.pixels().data();
        // A side of one pixel keeps its pixel: the 2x2 mean reads it twice.
        const std::size_t dx = from_size.x > 1 ? 4 : 0;
        const std::size_t dy = from_size.y > 1 ? from_stride : 0;
        for (int y = 0; y < to_size.y; ++y) {
            const std::uint8_t* top = from + std::size_t(y) * 2 * from_stride;
            std::uint8_t* out = to + std::size_t(y) * to_size.x * 4;
            for (int x = 0; x < to_size.x; ++x, top += 2 * dx, out += 4) {
                for (int c = 0; c < 4; ++c) {
                    const unsigned sum = top[c] + top[dx + c] + top[dy + c] + top[dy + dx + c];
                    out[c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        chain.push_back(std::move(level));
        from = chain.back().pixels().data();
        from_stride = std::size_t(to_size.x) * 4;
        from_size = to_size;
    }
    return chain;
}

}  // namespace eng
