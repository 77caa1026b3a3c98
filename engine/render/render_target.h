// An off-screen picture to draw into, usable as a texture (whole or by sub-region) once drawn.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class RenderTarget {
  public:
    explicit RenderTarget(Vec2i size = {1024, 1024});
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Vec2i size() const { return size_; }
    // The picture; it exists (with its size) before any GL does, and shows what was last drawn.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_clear_color(const Color& color) { clear_color_ = color; }
    const Color& clear_color() const { return clear_color_; }

    // Binds it as the GL draw target, making its GL objects on first use; false when GL fails.
    bool bind();
    // Frees the GL objects; the next bind makes them afresh.
    void release_gl();

  private:
    Vec2i size_;
    Color clear_color_{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    int generation_ = 0;
};

}  // namespace eng
