// What a canvas item draws on in its _draw: textures, rects, circles and arcs under the item's transform.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class SpriteBatch;
class ShaderMaterial;
class Texture;

class Canvas {
  public:
    explicit Canvas(SpriteBatch& batch);

    // From the item's coordinates to target pixels; the draw traversal sets it for every item.
    void set_transform(const Transform2D& transform);
    const Transform2D& transform() const { return transform_; }
    // Multiplies every colour drawn; the traversal passes the item's modulation, inherited from its parents.
    void set_modulate(const Color& modulate) { modulate_ = modulate; }
    const Color& modulate() const { return modulate_; }
    // Following draws use this material (null: the plain batch program).
    void set_material(ShaderMaterial* material) { material_ = material; }
    ShaderMaterial* material() const { return material_; }
    // Marks the start of an item: its first draw with a material that reads the frame behind gets a fresh
    // copy of the frame as drawn so far.
    void begin_item() { item_started_ = true; }

    // The whole texture with its top left corner at `position`.
    void draw_texture(const Texture& texture, Vec2 position, const Color& modulate = Color());
    // The whole texture stretched over `rect`.
    void draw_texture_rect(const Texture& texture, const Rect2& rect, const Color& modulate = Color());
    // The pixels `source` of the texture stretched over `rect`.
    void draw_texture_rect_region(const Texture& texture, const Rect2& rect, const Rect2& source,
                                  const Color& modulate = Color());
    // A filled rect, or its outline of `width` units.
    void draw_rect(const Rect2& rect, const Color& color, bool filled = true, float width = 1.0f);
    // A filled disc; antialiased over one pixel of the target.
    void draw_circle(Vec2 center, float radius, const Color& color, bool antialiased = true);
    // An arc of `width` units from `start_angle` to `end_angle` (radians, clockwise on screen). With
    // point_count 0 the number of points follows the arc's size on the target.
    void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, int point_count,
                  const Color& color, float width = 1.0f, bool antialiased = true);

    // How many target pixels one unit of the item spans (the transform's mean scale).
    float pixel_scale() const { return pixel_scale_; }

  private:
    // A quad of the batch's own program with no alpha leaves the target as it was: it is left out.
    bool invisible(std::uint32_t color) const;
    bool take_screen_copy();
    void ring(Vec2 center, float radius, float start_angle, float end_angle, int points, std::uint32_t color,
              float half_width, bool antialiased);
    int auto_points(float radius, float angle) const;

    SpriteBatch& batch_;
    Transform2D transform_;
    Color modulate_;
    ShaderMaterial* material_ = nullptr;
    float pixel_scale_ = 1.0f;
    bool item_started_ = false;
};

}  // namespace eng
