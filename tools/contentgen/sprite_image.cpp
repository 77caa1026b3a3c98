/*
 * Holds a cairo ARGB32 surface and offers pixel reads, cropping and PNG output on it. Copies of a
 * SpriteImage share one surface, so drawing on one shows in the others, while cropped() fills a
 * new one. The methods that read pixels flush the surface first, so that pending cairo drawing has
 * reached memory.
 */
#include "tools/contentgen/sprite_image.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace contentgen {

SpriteImage SpriteImage::blank(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return SpriteImage(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

int SpriteImage::width() const { return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0; }
int SpriteImage::height() const { return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0; }

// The caller must flush first, have a surface and keep x and y in range, as nothing is checked
// here. Cairo stores a pixel as one 32-bit number in the machine's byte order, so the shift finds
// alpha on either endianness.
std::uint8_t SpriteImage::alpha(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return std::uint8_t(pixel >> 24);
}

SpriteImage SpriteImage::cropped(int& offset_x, int& offset_y) const {
    offset_x = offset_y = 0;
    if (empty()) return {};
    cairo_surface_flush(surface_.get());
    int w = width(), h = height();
    // The bounds start inside out, so the first visible pixel sets all four. If none is found, x1
    // stays -1 and the offsets stay 0.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alpha(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 are 5 pixels wide.
    SpriteImage out = blank(x1 - x0 + 1, y1 - y0 + 1);
    const unsigned char* src = cairo_image_surface_get_data(surface_.get());
    int src_stride = cairo_image_surface_get_stride(surface_.get());
    unsigned char* dst = cairo_image_surface_get_data(out.surface());
    int dst_stride = cairo_image_surface_get_stride(out.surface());
    for (int y = y0; y <= y1; ++y) {
        // Copied row by row because the two surfaces have different widths and may have different
        // strides.
        std::memcpy(dst + (y - y0) * dst_stride, src + y * src_stride + x0 * 4, std::size_t(x1 - x0 + 1) * 4);
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(out.surface());
    offset_x = x0;
    offset_y = y0;
    return out;
}

bool SpriteImage::write_png(const std::filesystem::path& file) const {
    if (empty()) {
        eng::logf("contentgen: nothing to write to {}", file.string());
        return false;
    }
    cairo_surface_flush(surface_.get());
    int w = width(), h = height();
    const unsigned char* src = cairo_image_surface_get_data(surface_.get());
    int stride = cairo_image_surface_get_stride(surface_.get());
    // Widening to size_t before multiplying keeps a large picture from overflowing int.
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, src + y * stride + x * 4, 4);
            unsigned a = pixel >> 24, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            unsigned char* out = &rgba[(std::size_t(y) * w + x) * 4];
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a =
            // 128 gives (16320 + 64) / 128 = 128. The cap covers a channel larger than its alpha,
            // which would not fit in a byte.
            out[0] = (unsigned char)std::min(255u, (r * 255 + a / 2) / a);
            out[1] = (unsigned char)std::min(255u, (g * 255 + a / 2) / a);
            out[2] = (unsigned char)std::min(255u, (b * 255 + a / 2) / a);
            out[3] = (unsigned char)a;
        }
    }
    png_image image;
    // libpng's simplified interface wants the struct zeroed and the version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(w);
    image.height = unsigned(h);
    image.format = PNG_FORMAT_RGBA;
    // The zero row stride tells libpng that the rows are tightly packed, as `rgba` is.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) {
        eng::logf("contentgen: cannot write {}: {}", file.string(), image.message);
        return false;
    }
    return true;
}

}  // namespace contentgen
