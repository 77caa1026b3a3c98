#include "engine/core/canvas_layer.h"

#include "engine/core/canvas_item.h"

namespace eng {

void CanvasLayer::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // The items of the layer see their visibility in the tree change with it.
    for (size_t i = 0; i < children().size(); ++i) {
        if (auto* item = dynamic_cast<CanvasItem*>(children()[i].get())) {
            if (item->is_visible()) item->propagate_visibility_changed();
        }
    }
}

}  // namespace eng
