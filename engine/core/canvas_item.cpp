/*
 * Works out what an item inherits by walking its parent chain at each call, so a changed ancestor
 * shows in the next answer. The walks skip plain nodes and go no higher than the nearest
 * CanvasLayer. Visibility is also pushed down, as a notification and then a signal.
 */
#include "engine/core/canvas_item.h"

#include "engine/core/canvas_layer.h"

namespace eng {

void CanvasItem::set_visible(bool visible) {
    if (visible_ == visible) return;
    // Compared before and after the flag flips: under a hidden ancestor both answers are false, so
    // nothing is announced.
    bool was = is_visible_in_tree();
    visible_ = visible;
    if (was != is_visible_in_tree()) propagate_visibility_changed();
}

bool CanvasItem::is_visible_in_tree() const {
    for (const Node* n = this; n != nullptr; n = n->parent()) {
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            if (!item->visible_) return false;
        } else if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
            // The layer's own flag settles the answer; nodes above it are not asked.
            return layer->is_visible();
        }
    }
    return true;
}

void CanvasItem::propagate_visibility_changed() {
    // Outlives this item, so the check after emit() can tell that a handler destroyed it before
    // children() is read.
    std::weak_ptr<void> alive = lifetime_token();
    _notification(NOTIFICATION_VISIBILITY_CHANGED);
    visibility_changed.emit();
    if (alive.expired()) return;
    // Children that hide themselves don't change with us.
    for (size_t i = 0; i < children().size(); ++i) {
        if (auto* item = dynamic_cast<CanvasItem*>(children()[i].get())) {
            if (item->visible_) item->propagate_visibility_changed();
        }
    }
}

Color CanvasItem::global_modulate() const {
    Color c = modulate_;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) break;
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) c = c * item->modulate_;
    }
    return c;
}

int CanvasItem::effective_z_index() const {
    int z = z_index_;
    if (!z_as_relative_) return z;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) break;
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            z += item->z_index_;
            // An absolute ancestor is still added, then ends the sum: z 2 under an absolute 3
            // under 10 gives 5.
            if (!item->z_as_relative_) break;
        }
    }
    return z;
}

Transform2D CanvasItem::get_global_transform() const {
    Transform2D t = get_transform();
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) break;
        // The ancestor goes on the left because a product applies its right side first.
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) t = item->get_transform() * t;
    }
    return t;
}

CanvasLayer* CanvasItem::canvas_layer() const {
    for (Node* n = parent(); n != nullptr; n = n->parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) return layer;
    }
    return nullptr;
}

bool CanvasItem::save_global_transform() {
    // Node::reparent() calls this before detaching, while the old ancestors can still be walked.
    saved_global_ = get_global_transform();
    return true;
}

void CanvasItem::restore_global_transform() { set_global_transform(saved_global_); }

}  // namespace eng
