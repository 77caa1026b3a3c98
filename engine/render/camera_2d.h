// The view onto the world (or an offscreen view's picture): position, rotation and zoom; one is current.
#pragma once

#include "engine/core/node_2d.h"

namespace eng {

class Camera2D : public Node2D {
  public:
    using Node2D::Node2D;

    // Visible-area units per world unit; 2 shows things twice as large.
    Vec2 zoom() const { return zoom_; }
    void set_zoom(Vec2 zoom) { zoom_ = zoom; }
    bool is_enabled() const { return enabled_; }
    // A disabled camera is never current; disabling the current one hands over to another enabled one.
    void set_enabled(bool on);
    // Makes this the camera its world (or offscreen view) is seen through; takes effect on entering the
    // tree when it is not in it yet.
    void make_current();
    bool is_current() const;

    // World coordinates to the coordinates of a visible area of `visible_size` whose centre the camera
    // looks at. A camera turned by an angle shows the world turned by minus that angle.
    Transform2D canvas_transform(Vec2 visible_size) const;
    // The current camera of the world (null view) or of an offscreen view; null when there is none.
    static Camera2D* current_of(const Node* view);

    void _enter_tree() override;
    void _exit_tree() override;

  private:
    void pick_another();

    Vec2 zoom_{1.0f, 1.0f};
    const Node* view_ = nullptr;
    bool enabled_ = true;
    bool wants_current_ = false;
};

}  // namespace eng
