/*
 * Keeps one current camera for each view, where a view is the nearest offscreen view above the
 * camera, or null for the world. Cameras join a shared list on entering the tree and leave it on
 * exit. Enabling, disabling, entering and leaving all update the shared map that `current_of`
 * reads.
 */
#include "engine/render/camera_2d.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/render/offscreen_view.h"

namespace eng {

namespace {
// Cameras in the tree, in the order they entered, and the current one of each view.
std::vector<Camera2D*>& entered() {
    static std::vector<Camera2D*> list;
    return list;
}
std::unordered_map<const Node*, Camera2D*>& current_cameras() {
    static std::unordered_map<const Node*, Camera2D*> map;
    return map;
}
const Node* view_holding(const Node* node) {
    for (const Node* n = node->parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const OffscreenView*>(n)) return n;
    }
    return nullptr;
}
}  // namespace

void Camera2D::_enter_tree() {
    view_ = view_holding(this);
    entered().push_back(this);
    auto& current = current_cameras()[view_];
    // The first enabled camera to enter becomes current; a later one takes over only if
    // `make_current` was called beforehand.
    if (enabled_ && (current == nullptr || wants_current_)) current = this;
    wants_current_ = false;
}

void Camera2D::_exit_tree() {
    auto& list = entered();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (current_cameras()[view_] == this) pick_another();
}

void Camera2D::pick_another() {
    Camera2D* next = nullptr;
    // Entry order decides: the enabled camera of this view that entered earliest wins, and null is
    // stored when there is none.
    for (Camera2D* c : entered()) {
        if (c != this && c->view_ == view_ && c->enabled_) {
            next = c;
            break;
        }
    }
    current_cameras()[view_] = next;
}

void Camera2D::set_enabled(bool on) {
    enabled_ = on;
    if (!is_inside_tree()) return;
    auto& current = current_cameras()[view_];
    if (!on && current == this) pick_another();
    if (on && current == nullptr) current = this;
}

void Camera2D::make_current() {
    if (!is_inside_tree()) {
        wants_current_ = true;
        return;
    }
    // In the tree, a disabled camera's call has no effect and is not remembered.
    if (enabled_) current_cameras()[view_] = this;
}

bool Camera2D::is_current() const {
    if (!is_inside_tree()) return false;
    auto it = current_cameras().find(view_);
    return it != current_cameras().end() && it->second == this;
}

Transform2D Camera2D::canvas_transform(Vec2 visible_size) const {
    Transform2D global = get_global_transform();
    // With zoom 2, an 800x600 area and an unturned camera at (100, 50), the point (110, 50) lands
    // at (420, 300).
    Transform2D look = Transform2D::make(-global.rotation(), zoom_, visible_size * 0.5f);
    return look * Transform2D::make(0.0f, {1.0f, 1.0f}, -global.origin);
}

Camera2D* Camera2D::current_of(const Node* view) {
    auto it = current_cameras().find(view);
    return it == current_cameras().end() ? nullptr : it->second;
}

}  // namespace eng
