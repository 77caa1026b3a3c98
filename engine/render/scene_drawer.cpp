/*
 * Flattens the node tree into entries, each with its accumulated transform, colour, z and clip,
 * sorts them by z and has each item draw into a sprite batch. The walk for the window also gathers
 * the layers and the active views, so fill_window has to run before the views are drawn. The walks
 * share one entry list, which emit empties again. The last drawn frame is kept for comparison, so
 * that an identical one can be skipped.
 */
#include "engine/render/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_material.h"
#include "engine/render/texture_storage.h"

namespace eng {

namespace {

// The upright bounds of `rect` carried through `t`.
Rect2 bounds_of(const Rect2& rect, const Transform2D& t) {
    // A turned rect's extremes can come from any corner, so all four are carried over: (0,0) to
    // (2,1) under (x,y) -> (-y,x) spans (-1,0) to (0,2).
    Vec2 corners[4] = {t.xform(rect.position), t.xform({rect.end().x, rect.position.y}), t.xform(rect.end()),
                       t.xform({rect.position.x, rect.end().y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
}

Rect2 intersection(const Rect2& a, const Rect2& b) {
    Vec2 lo = glm::max(a.position, b.position);
    // Raising hi to lo makes rects that don't meet give an empty one, not a negative one: spans
    // 0..10 and 20..30 give lo 20, hi 20, width 0.
    Vec2 hi = glm::max(glm::min(a.end(), b.end()), lo);
    return {lo, hi - lo};
}

// Whole pixels: an edge on a pixel's centre line or past it takes that pixel.
std::optional<PixelRect> to_pixel_rect(const std::optional<Rect2>& clip, const Transform2D& view) {
    if (!clip) return std::nullopt;
    Rect2 r = bounds_of(*clip, view);
    // Edges are rounded, not the width, so clips sharing an edge still meet: 10.4..20.6 becomes
    // 10..21, and a neighbour starting at 20.6 starts at 21.
    int x0 = static_cast<int>(std::lround(r.position.x));
    int y0 = static_cast<int>(std::lround(r.position.y));
    int x1 = static_cast<int>(std::lround(r.end().x));
    int y1 = static_cast<int>(std::lround(r.end().y));
    return PixelRect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

void SceneDrawer::collect(Node* node, const Inherited& from, bool world) {
    for (const auto& child_ptr : node->children()) {
        Node* child = child_ptr.get();
        if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
            // A layer is drawn on its own, wherever it hangs; views only draw what is in their canvas.
            if (world) layers_.push_back(layer);
        } else if (auto* view = dynamic_cast<OffscreenView*>(child)) {
            if (world && view->is_active()) views_.push_back(view);
        } else if (auto* item = dynamic_cast<CanvasItem*>(child)) {
            collect_item(item, from, world);
        } else {
            // A plain node adds nothing: items below it inherit from the nearest item above.
            collect(child, from, world);
        }
    }
}

void SceneDrawer::collect_item(CanvasItem* item, const Inherited& from, bool world) {
    // Returning before the walk goes down hides the whole subtree, including layers and views that
    // hang in it.
    if (!item->is_visible()) return;
    Inherited own;
    own.transform = from.transform * item->get_transform();
    own.modulate = from.modulate * item->modulate();
    own.z = item->z_as_relative() ? from.z + item->z_index() : item->z_index();
    own.clip = from.clip;
    if (item->clips_drawing()) {
        // Nested clips narrow each other; a clip never widens what an outer one allows.
        Rect2 mine = bounds_of(item->draw_clip_rect(), own.transform);
        own.clip = from.clip ? intersection(*from.clip, mine) : mine;
    }
    // The self-modulate goes into this entry but not into `own`, so children don't inherit it.
    // Entering the item before its children puts it beneath them at equal z.
    entries_.push_back({item, own.transform, own.modulate * item->self_modulate(), own.z, own.clip});
    collect(item, own, world);
}

void SceneDrawer::emit(const Transform2D& view, SpriteBatch& batch) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.z < b.z; });
    Canvas canvas(batch);
    for (const Entry& e : entries_) {
        canvas.begin_item();
        canvas.set_transform(view * e.transform);
        canvas.set_modulate(e.modulate);
        canvas.set_material(e.item->material().get());
        // Set for each entry, even one without a clip, or an unclipped item would keep the clip of
        // the one before.
        batch.set_clip(to_pixel_rect(e.clip, view));
        e.item->_draw(canvas);
    }
    batch.set_clip(std::nullopt);
    entries_.clear();
}

void SceneDrawer::fill_window(Node* root, Vec2 visible_size, const Transform2D& to_pixels,
                              SpriteBatch& batch) {
    layers_.clear();
    views_.clear();
    entries_.clear();
    if (!root) return;
    collect(root, Inherited{}, true);
    // The layers are known only after the world walk, yet those below 0 are drawn first and need
    // entries_, so the world's entries wait here.
    std::vector<Entry> world;
    world.swap(entries_);

    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const CanvasLayer* a, const CanvasLayer* b) { return a->layer() < b->layer(); });
    auto draw_layer = [&](CanvasLayer* layer) {
        if (!layer->is_visible()) return;
        collect(layer, Inherited{}, false);
        emit(to_pixels * layer->transform(), batch);
    };
    auto layer = layers_.begin();
    // With layers -1, 0 and 3 this stops at 0; the world is drawn next and the last loop goes on
    // from there with 0 and 3.
    for (; layer != layers_.end() && (*layer)->layer() < 0; ++layer) draw_layer(*layer);

    Camera2D* camera = Camera2D::current_of(nullptr);
    Transform2D view = camera ? camera->canvas_transform(visible_size) : Transform2D();
    entries_.swap(world);
    emit(to_pixels * view, batch);

    for (; layer != layers_.end(); ++layer) draw_layer(*layer);
}

void SceneDrawer::fill_view(OffscreenView& view, SpriteBatch& batch) {
    entries_.clear();
    if (CanvasItem* source = view.source()) {
        // The source keeps its place in the world and inherits from its canvas parent, but only its own
        // visibility counts: a collage whose screen group is hidden can still be pictured.
        Inherited from;
        // The nearest canvas item supplies global values, so the search ends there; a canvas layer
        // ends it without any. No clip is taken over, so clips above the source don't cut its
        // picture.
        for (Node* n = source->parent(); n != nullptr && !dynamic_cast<CanvasLayer*>(n); n = n->parent()) {
            if (auto* holder = dynamic_cast<CanvasItem*>(n)) {
                from.transform = holder->get_global_transform();
                from.modulate = holder->global_modulate();
                from.z = holder->effective_z_index();
                break;
            }
        }
        collect_item(source, from, false);
    } else {
        collect(&view, Inherited{}, false);
    }
    Camera2D* camera = Camera2D::current_of(&view);
    emit(camera ? camera->canvas_transform(Vec2(view.size())) : Transform2D(), batch);
}

void SceneDrawer::draw_frame(Node* root, Renderer& renderer, Vec2i pixel_size, Vec2 visible_size,
                             const Transform2D& to_pixels) {
    window_batch_.clear();
    fill_window(root, visible_size, to_pixels, window_batch_);
    draw_filled(renderer, pixel_size);
}

bool SceneDrawer::draw_frame_if_changed(Node* root, Renderer& renderer, Vec2i pixel_size, Vec2 visible_size,
                                        const Transform2D& to_pixels) {
    window_batch_.clear();
    fill_window(root, visible_size, to_pixels, window_batch_);
    // with_views starts true, so the first frame is drawn; it also forces one more draw after the
    // last view goes inactive. The batches are compared last, once the sizes and counters match.
    const bool unchanged = views_.empty() && !shown_.with_views && pixel_size == shown_.pixel_size &&
                           renderer.clear_color() == shown_.clear_color &&
                           TextureStorage::gpu_changes() == shown_.texture_changes &&
                           ShaderMaterial::changes() == shown_.material_changes &&
                           window_batch_.same_draws(shown_.batch);
    if (unchanged) {
        renderer.frame_unchanged();
        return false;
    }
    draw_filled(renderer, pixel_size);
    return true;
}

// Relies on views_ and window_batch_ from the fill_window just before. fill_view refills entries_
// but adds nothing to views_.
void SceneDrawer::draw_filled(Renderer& renderer, Vec2i pixel_size) {
    renderer.begin_frame(pixel_size);
    for (OffscreenView* view : views_) {
        view_batch_.clear();
        fill_view(*view, view_batch_);
        renderer.render_to_target(view->target(), view_batch_);
    }
    renderer.render_to_window(window_batch_);
    renderer.end_frame();
    // Noted after drawing: a texture's first upload happens as it is drawn.
    std::swap(shown_.batch, window_batch_);
    shown_.pixel_size = pixel_size;
    shown_.clear_color = renderer.clear_color();
    shown_.texture_changes = TextureStorage::gpu_changes();
    shown_.material_changes = ShaderMaterial::changes();
    shown_.with_views = !views_.empty();
}

}  // namespace eng
