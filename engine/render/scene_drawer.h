// The draw walk of the tree: the world through its current camera, then the canvas layers in screen space,
// and every active offscreen view into its own target.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_batch.h"

namespace eng {

class CanvasItem;
class CanvasLayer;
class Node;
class OffscreenView;
class Renderer;

class SceneDrawer {
  public:
    // Fills `batch` with the window's picture: layers below 0, the world seen through its current camera,
    // then layers from 0 up, each in tree order sorted stably by z index. `to_pixels` maps visible-area
    // units to window pixels. Needs no GL.
    void fill_window(Node* root, Vec2 visible_size, const Transform2D& to_pixels, SpriteBatch& batch);
    // The active offscreen views that the last fill_window met.
    const std::vector<OffscreenView*>& views() const { return views_; }
    // Fills `batch` with what the view shows, in its target's pixels.
    void fill_view(OffscreenView& view, SpriteBatch& batch);

    // A whole frame: offscreen views first, so the window can show their pictures, then the window.
    void draw_frame(Node* root, Renderer& renderer, Vec2i pixel_size, Vec2 visible_size,
                    const Transform2D& to_pixels);
    // The same, unless the frame would show just what the last frame drawn here showed (the same draws at
    // the same size, no texture's pixels or material changed since, no offscreen view active): then
    // nothing is drawn and it returns false. A frame that shows nothing new costs the driver nothing.
    bool draw_frame_if_changed(Node* root, Renderer& renderer, Vec2i pixel_size, Vec2 visible_size,
                               const Transform2D& to_pixels);

  private:
    // What an item inherits from the items above it in the walk.
    struct Inherited {
        Transform2D transform;
        Color modulate;
        int z = 0;
        // In the walk's units (before the view); none while no clipping item lies above.
        std::optional<Rect2> clip;
    };
    struct Entry {
        CanvasItem* item;
        Transform2D transform;
        Color modulate;
        int z;
        std::optional<Rect2> clip;
    };
    void collect(Node* node, const Inherited& from, bool world);
    void collect_item(CanvasItem* item, const Inherited& from, bool world);
    void emit(const Transform2D& view, SpriteBatch& batch);

    std::vector<Entry> entries_;
    std::vector<CanvasLayer*> layers_;
    std::vector<OffscreenView*> views_;
    void draw_filled(Renderer& renderer, Vec2i pixel_size);

    SpriteBatch window_batch_;
    SpriteBatch view_batch_;
    // What the last drawn frame showed.
    struct Shown {
        SpriteBatch batch;
        Vec2i pixel_size{0, 0};
        Color clear_color{0.0f, 0.0f, 0.0f, 0.0f};
        std::uint64_t texture_changes = 0;
        std::uint64_t material_changes = 0;
        bool with_views = true;
    };
    Shown shown_;
};

}  // namespace eng
