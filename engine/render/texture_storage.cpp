/*
 * Keeps a GL texture in step with its CPU pixels and with the GL context. Drawing asks gl_id,
 * which uploads when there is no texture of the current context; upload takes held or reloaded
 * pixels, premultiplies them if needed, and sends them with their mipmaps. Slices can come through
 * upload_rows instead, or a texture filled elsewhere through adopt_filled. An id counts only while
 * generation_ matches gl_generation(), and owns_id_ tells whether this storage may delete or
 * remake it.
 */
#include "engine/render/texture_storage.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/mipmap_chain.h"

namespace eng {

TextureStorage::TextureStorage(Image image, std::string source_file)
    : size_(image.width(), image.height()), pixels_(std::move(image)), source_file_(std::move(source_file)) {
    // An image made in code comes with an empty file name and gets no reload, so upload keeps its
    // pixels.
    if (!source_file_.empty()) {
        reload_ = [file = source_file_] { return Image::load_png(file); };
    }
}

TextureStorage::TextureStorage(Vec2i size, Reload reload)
    : size_(size), reload_(std::move(reload)), premultiplied_(true) {}

TextureStorage::TextureStorage(unsigned gl_id, Vec2i size)
    : size_(size), id_(gl_id), generation_(gl_generation()), owns_id_(false) {}

TextureStorage::~TextureStorage() {
    // An id from an earlier context is not deleted: in the present one the same number may name
    // another texture.
    if (owns_id_ && id_ != 0 && generation_ == gl_generation()) glDeleteTextures(1, &id_);
}

void TextureStorage::adopt_gl_id(unsigned id) {
    id_ = id;
    generation_ = gl_generation();
    owns_id_ = false;
}

unsigned TextureStorage::gl_id() {
    if (gl_generation() == 0) return 0;
    if (id_ != 0 && generation_ == gl_generation()) return id_;
    // A borrowed texture cannot be remade here; it stays 0 until its owner hands over a new one
    // through adopt_gl_id.
    if (!owns_id_) return 0;
    upload();
    return id_;
}

void TextureStorage::set_mipmaps(bool mipmaps) {
    if (mipmaps == mipmaps_) return;
    mipmaps_ = mipmaps;
    // The number of levels is fixed when a texture is made, so the old one is dropped and gl_id
    // uploads afresh on the next use.
    if (owns_id_ && id_ != 0 && generation_ == gl_generation()) {
        glDeleteTextures(1, &id_);
        id_ = 0;
        ++gpu_changes_;
    }
}

unsigned TextureStorage::make_gl_texture(Vec2i size, bool mipmaps, const std::uint8_t* pixels) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int levels = mipmaps ? MipmapChain::levels(size) : 1;
    static const bool storage = epoxy_has_gl_extension("GL_ARB_texture_storage");
    if (storage) {
        // All levels in one allocation: levels given one by one are allocated apart and copied together
        // again at first draw.
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        // glTexStorage2D only allocates, so level 0 is sent separately; with null pixels its
        // contents stay undefined until rows are filled in.
        if (pixels != nullptr)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        Vec2i level_size = size;
        for (int level = 1; level < levels; ++level) {
            // No side falls below 1: 5x3 is followed by 2x1, then 1x1.
            level_size = glm::max(level_size / 2, Vec2i(1));
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, level_size.x, level_size.y, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
    }
    // Names the last level that exists; without this limit GL would expect a chain down to 1x1 and
    // could treat a shorter one as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void TextureStorage::fill_gl_rows(unsigned id, Vec2i size, const std::uint8_t* rows, std::size_t stride,
                                  int first, int count, int level) {
    const Vec2i level_size = glm::max(size / (1 << level), Vec2i(1));
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts the row length in pixels, not bytes, so stride must be a multiple of 4. It is set
    // back to 0 below because it is context state and would skew later uploads of tightly packed
    // rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<int>(stride / 4));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, level_size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void TextureStorage::adopt_filled(unsigned id) {
    ++gpu_changes_;
    if (owns_id_ && id_ != 0 && generation_ == gl_generation()) glDeleteTextures(1, &id_);
    id_ = id;
    generation_ = gl_generation();
    owns_id_ = true;
}

void TextureStorage::create_texture(const std::uint8_t* pixels) {
    ++gpu_changes_;
    generation_ = gl_generation();
    id_ = make_gl_texture(size_, mipmaps_, pixels);
}

bool TextureStorage::upload_rows(const std::uint8_t* rows, std::size_t stride, int first, int count,
                                 int level) {
    if (gl_generation() == 0 || !owns_id_) return false;
    // Makes the texture with its levels but without contents; rows not yet sent are undefined.
    // After a context change this starts an empty texture again, so earlier slices are gone.
    if (id_ == 0 || generation_ != gl_generation()) create_texture(nullptr);
    ++gpu_changes_;
    fill_gl_rows(id_, size_, rows, stride, first, count, level);
    return true;
}

std::optional<Image> TextureStorage::cpu_pixels() const {
    if (!pixels_.empty()) return pixels_;
    if (reload_) return reload_();
    return std::nullopt;
}

void TextureStorage::upload() {
    // Cleared first, so that a failed reload leaves 0 rather than a name from a lost context;
    // gl_id then tries again on its next call.
    id_ = 0;
    if (pixels_.empty() && reload_) {
        // The pixels were let go after the first upload; a new context needs them once more.
        auto again = reload_();
        if (!again) return;
        pixels_ = std::move(*again);
    }
    if (pixels_.empty()) return;
    const std::vector<std::uint8_t>& pixels = pixels_.pixels();
    opaque_ = true;
    // Alpha is the fourth byte of a pixel, hence the start at 3; the scan stops at the first pixel
    // that is not opaque.
    for (std::size_t i = 3; i < pixels.size() && opaque_; i += 4) opaque_ = pixels[i] == 255;
    // Premultiplied alpha keeps scaled sprite edges free of dark fringes; opaque pixels are the same in both.
    std::vector<std::uint8_t> data;
    const std::uint8_t* upload_from = pixels.data();
    if (!premultiplied_ && !opaque_) {
        // Works on a copy, so pixels_ keeps straight alpha and a later upload does not multiply a
        // second time.
        data = pixels;
        for (std::size_t i = 0; i < data.size(); i += 4) {
            unsigned a = data[i + 3];
            if (a == 255) continue;
            // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            data[i] = static_cast<std::uint8_t>((data[i] * a + 127) / 255);
            data[i + 1] = static_cast<std::uint8_t>((data[i + 1] * a + 127) / 255);
            data[i + 2] = static_cast<std::uint8_t>((data[i + 2] * a + 127) / 255);
        }
        upload_from = data.data();
    }
    create_texture(upload_from);
    if (mipmaps_) {
        const std::size_t stride = std::size_t(size_.x) * 4;
        int level = 1;
        // The smaller levels are made from the premultiplied data, so colours hidden in
        // transparent pixels do not bleed into them. create_texture has to come first: upload_rows
        // would otherwise make the texture itself.
        for (const Image& smaller : MipmapChain::make(upload_from, size_, stride)) {
            upload_rows(smaller.pixels().data(), std::size_t(smaller.width()) * 4, 0, smaller.height(),
                        level++);
        }
    }
    // Pixels that can be made again are let go; pixels made in code cannot, so those stay.
    if (reload_) pixels_ = Image();
}

}  // namespace eng
