// A canvas item with a position, rotation and scale.
#pragma once

#include "engine/core/canvas_item.h"

namespace eng {

// Stores position, rotation and scale apart and builds the matrix from them at each call, so a
// setter has nothing to refresh. Global values are computed the same way, through the ancestors.
class Node2D : public CanvasItem {
  public:
    using CanvasItem::CanvasItem;

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    float rotation() const { return rotation_; }
    void set_rotation(float radians) { rotation_ = radians; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }

    Transform2D get_transform() const override { return Transform2D::make(rotation_, scale_, position_); }
    void set_transform(const Transform2D& t);
    void set_global_transform(const Transform2D& t) override;
    Vec2 global_position() const { return get_global_transform().origin; }
    void set_global_position(Vec2 p);
    // Undoes the global transform: for a node at (10, 0) with scale 2, the global point (14, 0) is
    // (2, 0) locally.
    Vec2 to_local(Vec2 global_point) const {
        return get_global_transform().affine_inverse().xform(global_point);
    }
    Vec2 to_global(Vec2 local_point) const { return get_global_transform().xform(local_point); }

  private:
    Vec2 position_{0.0f, 0.0f};
    // In radians.
    float rotation_ = 0.0f;
    Vec2 scale_{1.0f, 1.0f};
};

}  // namespace eng
