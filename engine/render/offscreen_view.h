// An off-screen picture of part of the tree, seen through a camera of its own and usable as a texture.
#pragma once

#include <memory>

#include "engine/core/canvas_item.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/render/render_target.h"

namespace eng {

// Draws its own children, or another item's subtree (a live part of the world) when a source is set.
// A Camera2D among its descendants is its camera, with the target's pixels as its visible area; with
// none, the picture's top left corner is the origin.
class OffscreenView : public Node {
  public:
    explicit OffscreenView(std::string name = "", Vec2i size = {1024, 1024});

    Vec2i size() const { return target_->size(); }
    RenderTarget& target() { return *target_; }
    // The picture; cut sub-regions from it with Texture::sub_region.
    const std::shared_ptr<Texture>& texture() const { return target_->texture(); }
    void set_clear_color(const Color& color) { target_->set_clear_color(color); }
    // The item whose subtree is drawn instead of this node's children; null to draw the children.
    void set_source(CanvasItem* source) { source_ = source; }
    CanvasItem* source() const { return source_.get(); }
    // Redrawn every frame while active and in the tree.
    bool is_active() const { return active_; }
    void set_active(bool on) { active_ = on; }
    // Gives the picture's GL memory back; drawing again makes it anew.
    void release_picture() { target_->release_gl(); }

  private:
    std::unique_ptr<RenderTarget> target_;
    Ref<CanvasItem> source_;
    bool active_ = true;
};

}  // namespace eng
