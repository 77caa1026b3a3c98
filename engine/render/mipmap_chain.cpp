/*
 * Builds a picture's mipmap levels, each averaged from the one before it. make() walks down to
 * 1x1, handing rows to halve_row() while the source is at least two pixels wide and averaging
 * one-pixel columns itself. Premultiplied pixels let each channel be averaged alone, with no
 * weighting by alpha. levels() follows the same halving and gives one more than the number of
 * images from make().
 */
#include "engine/render/mipmap_chain.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// One row of a level from the two rows above it, `count` pixels; the 2x2 means rounded.
void halve_row(const std::uint8_t* top, const std::uint8_t* bottom, std::uint8_t* out, int count) {
    // x carries on from the vector loop into the scalar one, which does the last 0 to 3 pixels, or
    // the whole row without SSE2.
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, in 16-bit lanes: a page's first level is most of its chain's work.
    const __m128i zero = _mm_setzero_si128();
    // Adding 2 before dividing by 4 rounds to nearest: 10, 20, 30 and 42 sum to 102, and 104 / 4
    // gives 26 for a mean of 25.5. The largest value, 4 * 255 + 2 = 1022, fits a 16-bit lane.
    const __m128i two = _mm_set1_epi16(2);
    auto pair = [&](const std::uint8_t* a, const std::uint8_t* b) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(u, zero));
        const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(u, zero));
        // low holds the column sums of pixels 0 and 1, high those of 2 and 3; regrouped as 0, 2
        // and 1, 3, one addition sums both 2x2 blocks.
        const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
        return _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
    };
    for (; x + 4 <= count; x += 4) {
        const std::size_t from = std::size_t(x) * 8;
        const __m128i first = pair(top + from, bottom + from);
        const __m128i second = pair(top + from + 16, bottom + from + 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + std::size_t(x) * 4),
                         _mm_packus_epi16(first, second));
    }
#endif
    for (; x < count; ++x) {
        const std::size_t from = std::size_t(x) * 8;
        for (int c = 0; c < 4; ++c) {
            const unsigned sum = top[from + c] + top[from + 4 + c] + bottom[from + c] + bottom[from + 4 + c];
            out[std::size_t(x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

}  // namespace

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
        // An odd last column or row is dropped: 5x3 becomes 2x1, read from columns 0 to 3 and rows
        // 0 and 1.
        const Vec2i to_size(std::max(from_size.x / 2, 1), std::max(from_size.y / 2, 1));
        Image level(to_size.x, to_size.y);
        std::uint8_t* to = level.pixels().data();
        // A side of one pixel keeps its pixel: the 2x2 mean reads it twice.
        const std::size_t dx = from_size.x > 1 ? 4 : 0;
        const std::size_t dy = from_size.y > 1 ? from_stride : 0;
        for (int y = 0; y < to_size.y; ++y) {
            const std::uint8_t* top = from + std::size_t(y) * 2 * from_stride;
            std::uint8_t* out = to + std::size_t(y) * to_size.x * 4;
            if (dx != 0) {
                halve_row(top, top + dy, out, to_size.x);
                continue;
            }
            for (int x = 0; x < to_size.x; ++x, top += 2 * dx, out += 4) {
                for (int c = 0; c < 4; ++c) {
                    const unsigned sum = top[c] + top[dx + c] + top[dy + c] + top[dy + dx + c];
                    out[c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        chain.push_back(std::move(level));
        from = chain.back().pixels().data();
        // Only the caller's pixels may have padded rows; the levels are tightly packed.
        from_stride = std::size_t(to_size.x) * 4;
        from_size = to_size;
    }
    return chain;
}

}  // namespace eng
