#include "engine/render/image.h"

#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace eng {

namespace {
std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(clampf(v, 0.0f, 1.0f) * 255.0f));
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_ * 4) {
    if (fill == Color(0, 0, 0, 0)) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) set_pixel(x, y, fill);
}

std::optional<std::vector<std::uint8_t>> Image::read_file(const std::string& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = fmt::format("Image {}: no such file", file);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamsize length = in ? static_cast<std::streamsize>(in.tellg()) : -1;
    std::vector<std::uint8_t> bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.seekg(0);
    if (length <= 0 || !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = fmt::format("Image {}: {}", file, length == 0 ? "empty file" : "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

std::optional<Vec2i> Image::png_size(const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0 ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return Vec2i(width, height);
}

// stb_image decodes our pictures about 1.4 times as fast as libpng does (measured on a patchwork's files).
std::optional<Image> Image::decode_png(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (!png_size(bytes)) {
        logf("Image {}: not a readable PNG", name);
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        logf("Image {}: broken PNG data ({})", name, stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_.assign(pixels, pixels + std::size_t(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

namespace {

// Straight alpha in, premultiplied out.
void premultiply_row(const std::uint8_t* from, std::uint8_t* to, int pixels) {
    for (int x = 0; x < pixels; ++x, from += 4, to += 4) {
        const unsigned a = from[3];
        if (a == 255) {
            std::memcpy(to, from, 4);
        } else if (a == 0) {
            std::memset(to, 0, 4);
        } else {
            to[0] = static_cast<std::uint8_t>((from[0] * a + 127) / 255);
            to[1] = static_cast<std::uint8_t>((from[1] * a + 127) / 255);
            to[2] = static_cast<std::uint8_t>((from[2] * a + 127) / 255);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

std::optional<std::string> Image::decode_png_premultiplied(const std::vector<std::uint8_t>& bytes,
                                                           const std::string& name, Vec2i size,
                                                           std::uint8_t* to, std::size_t stride) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return fmt::format("Image {}: broken PNG data ({})", name, stbi_failure_reason());
    std::optional<std::string> error;
    if (width != size.x || height != size.y) {
        error = fmt::format("Image {}: is {}x{}, its header said {}x{}", name, width, height, size.x, size.y);
    } else {
        const std::size_t row = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) premultiply_row(pixels + y * row, to + y * stride, width);
    }
    stbi_image_free(pixels);
    return error;
}

std::optional<Image> Image::load_png(const std::string& file) {
    std::string error;
    auto bytes = read_file(file, error);
    if (!bytes) {
        log(error);
        return std::nullopt;
    }
    return decode_png(*bytes, file);
}

bool Image::save_png(const std::string& file) const {
    if (empty()) {
        logf("Image {}: nothing to write, the image is empty", file);
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        logf("Image {}: cannot write ({})", file, std::strerror(errno));
        return false;
    }
    // The simplified API has no compression settings, so the classic writer is used here.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        logf("Image {}: out of memory for the PNG writer", file);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        logf("Image {}: writing the PNG failed", file);
        return false;
    }
    png_init_io(png, out.get());
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        png_write_row(png, pixels_.data() + std::size_t(y) * width_ * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

Color Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    const std::uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

void Image::flip_vertically() {
    std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> tmp(row);
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = pixels_.data() + y * row;
        std::uint8_t* b = pixels_.data() + (height_ - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace eng
