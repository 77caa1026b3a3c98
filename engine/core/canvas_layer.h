// A layer drawn in screen space over the world, in its own order; its children ignore the camera.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace eng {

class CanvasLayer : public Node {
  public:
    using Node::Node;

    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    float rotation() const { return rotation_; }
    void set_rotation(float r) { rotation_ = r; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Transform2D transform() const { return Transform2D::make(rotation_, scale_, offset_); }

  private:
    int layer_ = 1;
    bool visible_ = true;
    Vec2 offset_{0.0f, 0.0f};
    float rotation_ = 0.0f;
    Vec2 scale_{1.0f, 1.0f};
};

}  // namespace eng
