// The GL side of a texture, shared by a root texture and all its sub-regions.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace eng {

// The pixels go to the GPU on first draw, so a texture can be loaded, sized and held with no window.
class TextureStorage {
  public:
    TextureStorage(Image image, std::string source_file);
    // Storage that someone else fills on the GPU (a render target's colour buffer).
    TextureStorage(unsigned gl_id, Vec2i size);
    ~TextureStorage();
    TextureStorage(const TextureStorage&) = delete;
    TextureStorage& operator=(const TextureStorage&) = delete;

    Vec2i size() const { return size_; }
    // The GL name for drawing, uploading (or decoding again after a context change) when needed; 0 when
    // it cannot be had.
    unsigned gl_id();
    // Render targets hand their colour buffer over here and take it back when they go.
    void adopt_gl_id(unsigned id);
    // The pixels hold premultiplied alpha already (made so on worker threads): uploads send them as they
    // are, without a copy.
    void set_premultiplied(bool premultiplied) { premultiplied_ = premultiplied; }
    const std::string& source_file() const { return source_file_; }

  private:
    void upload();

    Vec2i size_{0, 0};
    Image pixels_;
    std::string source_file_;
    unsigned id_ = 0;
    int generation_ = 0;
    bool owns_id_ = true;
    bool premultiplied_ = false;
};

}  // namespace eng
