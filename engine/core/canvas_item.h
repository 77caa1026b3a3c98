// Something drawn: visibility (own and in the tree), colour modulation passed down to children, a
// z index relative to the parent, and a draw callback.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace eng {

class Canvas;
class CanvasLayer;
class ShaderMaterial;

class CanvasItem : public Node {
  public:
    using Node::Node;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and through every canvas ancestor up to its layer.
    bool is_visible_in_tree() const;
    // Emitted when the visibility in the tree changes, by this node's flag or an ancestor's.
    Signal<> visibility_changed;

    // Multiplies this item and everything it holds.
    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    // Multiplies this item alone.
    const Color& self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& c) { self_modulate_ = c; }
    // Product of the modulations of this item and its canvas ancestors.
    Color global_modulate() const;

    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool relative) { z_as_relative_ = relative; }
    // The z index the renderer sorts by (summed over ancestors while relative).
    int effective_z_index() const;

    // Local transform relative to the parent canvas item.
    virtual Transform2D get_transform() const { return {}; }
    Transform2D get_global_transform() const;
    virtual void set_global_transform(const Transform2D&) {}
    // The canvas layer this item is drawn in; null for the world.
    CanvasLayer* canvas_layer() const;

    // Drawn with this shader material instead of the plain batch program; null for none.
    const std::shared_ptr<ShaderMaterial>& material() const { return material_; }
    void set_material(std::shared_ptr<ShaderMaterial> material) { material_ = std::move(material); }

    // Draws this item alone (children are drawn by the renderer's walk).
    virtual void _draw(Canvas& canvas) {}
    // Whether what this item and everything inside it draws is cut to draw_clip_rect().
    virtual bool clips_drawing() const { return false; }
    // The rectangle, in the item's own units, that clips_drawing() cuts to.
    virtual Rect2 draw_clip_rect() const { return {}; }

  protected:
    bool save_global_transform() override;
    void restore_global_transform() override;

  private:
    friend class CanvasLayer;
    void propagate_visibility_changed();

    Color modulate_{1.0f, 1.0f, 1.0f, 1.0f};
    Color self_modulate_{1.0f, 1.0f, 1.0f, 1.0f};
    int z_index_ = 0;
    bool z_as_relative_ = true;
    bool visible_ = true;
    Transform2D saved_global_;
    std::shared_ptr<ShaderMaterial> material_;
};

}  // namespace eng
