#include "engine/render/scene_drawer.h"

#include <algorithm>

#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/renderer.h"

namespace eng {

void SceneDrawer::collect(Node* node, const Transform2D& transform, const Color& modulate, int z,
                          bool world) {
    for (const auto& child_ptr : node->children()) {
        Node* child = child_ptr.get();
        if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
            // A layer is drawn on its own, wherever it hangs; views only draw what is in their canvas.
            if (world) layers_.push_back(layer);
        } else if (auto* view = dynamic_cast<OffscreenView*>(child)) {
            if (world && view->is_active()) views_.push_back(view);
        } else if (auto* item = dynamic_cast<CanvasItem*>(child)) {
            collect_item(item, transform, modulate, z, world);
        } else {
            collect(child, transform, modulate, z, world);
        }
    }
}

void SceneDrawer::collect_item(CanvasItem* item, const Transform2D& parent, const Color& modulate, int z,
                               bool world) {
    if (!item->is_visible()) return;
    Transform2D transform = parent * item->get_transform();
    Color inherited = modulate * item->modulate();
    int item_z = item->z_as_relative() ? z + item->z_index() : item->z_index();
    entries_.push_back({item, transform, inherited * item->self_modulate(), item_z});
    collect(item, transform, inherited, item_z, world);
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
        e.item->_draw(canvas);
    }
    entries_.clear();
}

void SceneDrawer::fill_window(Node* root, Vec2 visible_size, const Transform2D& to_pixels,
                              SpriteBatch& batch) {
    layers_.clear();
    views_.clear();
    entries_.clear();
    if (!root) return;
    const Color white;
    collect(root, Transform2D(), white, 0, true);
    std::vector<Entry> world;
    world.swap(entries_);

    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const CanvasLayer* a, const CanvasLayer* b) { return a->layer() < b->layer(); });
    auto draw_layer = [&](CanvasLayer* layer) {
        if (!layer->is_visible()) return;
        collect(layer, Transform2D(), white, 0, false);
        emit(to_pixels * layer->transform(), batch);
    };
    auto layer = layers_.begin();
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
        Transform2D parent;
        Color modulate;
        int z = 0;
        for (Node* n = source->parent(); n != nullptr && !dynamic_cast<CanvasLayer*>(n); n = n->parent()) {
            if (auto* holder = dynamic_cast<CanvasItem*>(n)) {
                parent = holder->get_global_transform();
                modulate = holder->global_modulate();
                z = holder->effective_z_index();
                break;
            }
        }
        collect_item(source, parent, modulate, z, false);
    } else {
        collect(&view, Transform2D(), Color(), 0, false);
    }
    Camera2D* camera = Camera2D::current_of(&view);
    emit(camera ? camera->canvas_transform(Vec2(view.size())) : Transform2D(), batch);
}

void SceneDrawer::draw_frame(Node* root, Renderer& renderer, Vec2i pixel_size, Vec2 visible_size,
                             const Transform2D& to_pixels) {
    window_batch_.clear();
    fill_window(root, visible_size, to_pixels, window_batch_);
    renderer.begin_frame(pixel_size);
    for (OffscreenView* view : views_) {
        view_batch_.clear();
        fill_view(*view, view_batch_);
        renderer.render_to_target(view->target(), view_batch_);
    }
    renderer.render_to_window(window_batch_);
    renderer.end_frame();
}

}  // namespace eng
