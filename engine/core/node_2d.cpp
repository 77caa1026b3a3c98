/*
 * Turns whole transforms, local or global, into a node's stored position, rotation and scale.
 */
#include "engine/core/node_2d.h"

#include "engine/core/canvas_layer.h"

namespace eng {

void Node2D::set_transform(const Transform2D& t) {
    // Three parts can't hold shear, so a skewed matrix loses it here.
    position_ = t.origin;
    rotation_ = t.rotation();
    scale_ = t.scale();
}

void Node2D::set_global_transform(const Transform2D& t) {
    Transform2D parent_global;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) break;
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            parent_global = item->get_global_transform();
            break;
        }
    }
    // Global is parent times local: under a parent moved to (10, 0), a target at (15, 0) is stored
    // as (5, 0).
    set_transform(parent_global.affine_inverse() * t);
}

void Node2D::set_global_position(Vec2 p) {
    Transform2D g = get_global_transform();
    g.origin = p;
    set_global_transform(g);
}

}  // namespace eng
