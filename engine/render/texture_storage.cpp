#include "engine/render/texture_storage.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"

namespace eng {

TextureStorage::TextureStorage(Image image, std::string source_file)
    : size_(image.width(), image.height()), pixels_(std::move(image)), source_file_(std::move(source_file)) {}

TextureStorage::TextureStorage(unsigned gl_id, Vec2i size)
    : size_(size), id_(gl_id), generation_(gl_generation()), owns_id_(false) {}

TextureStorage::~TextureStorage() {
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
    if (!owns_id_) return 0;
    upload();
    return id_;
}

void TextureStorage::upload() {
    id_ = 0;
    generation_ = gl_generation();
    if (pixels_.empty() && !source_file_.empty()) {
        // The pixels were let go after the first upload; a new context needs them once more.
        auto again = Image::load_png(source_file_);
        if (!again) return;
        pixels_ = std::move(*again);
    }
    if (pixels_.empty()) return;
    // Premultiplied alpha keeps scaled sprite edges free of dark fringes.
    std::vector<std::uint8_t> data;
    const std::uint8_t* upload_from = pixels_.pixels().data();
    if (!premultiplied_) {
        data = pixels_.pixels();
        for (std::size_t i = 0; i < data.size(); i += 4) {
            unsigned a = data[i + 3];
            if (a == 255) continue;
            data[i] = static_cast<std::uint8_t>((data[i] * a + 127) / 255);
            data[i + 1] = static_cast<std::uint8_t>((data[i + 1] * a + 127) / 255);
            data[i + 2] = static_cast<std::uint8_t>((data[i + 2] * a + 127) / 255);
        }
        upload_from = data.data();
    }
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload_from);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A file can be decoded again; pixels made in code cannot, so those stay.
    if (!source_file_.empty()) pixels_ = Image();
}

}  // namespace eng
