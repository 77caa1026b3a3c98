// A picture in the world or a layer: a texture or a region of it, centred on its position or hung from it.
#pragma once

#include <memory>

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace eng {

class Sprite : public Node2D {
  public:
    using Node2D::Node2D;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // With the region on, only `region_rect` (texture pixels) is drawn.
    bool region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool on) { region_enabled_ = on; }
    const Rect2& region_rect() const { return region_rect_; }
    void set_region_rect(const Rect2& rect) { region_rect_ = rect; }
    // Centred (the default) puts the picture's middle on the position, else its top left corner.
    bool is_centered() const { return centered_; }
    void set_centered(bool on) { centered_ = on; }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    // The drawn rectangle in the sprite's own coordinates; empty with no texture.
    Rect2 get_rect() const;
    void _draw(Canvas& canvas) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect2 region_rect_;
    Vec2 offset_{0.0f, 0.0f};
    bool region_enabled_ = false;
    bool centered_ = true;
};

}  // namespace eng
