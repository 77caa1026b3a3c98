/*
 * Gathers requests to place child controls again and carries them out through the subclass's
 * _sort. Changes of children, theme or direction go through queue_sort, which registers the
 * container with Gui once while a request is pending; a size change sorts at once.
 * fit_child_in_rect turns a slot into a child's final rectangle.
 */
#include "engine/ui/container.h"

#include <cmath>

#include "engine/ui/gui.h"

namespace eng {

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

void Container::queue_sort() {
    // Outside the tree the request is dropped, not postponed, and the pending flag stays clear.
    if (sort_pending_ || !is_inside_tree()) {
        return;
    }
    sort_pending_ = true;
    Gui::global().queue_sort(this);
}

void Container::sort_now() {
    // Cleared before the work, so a change made during the sort can queue another one.
    sort_pending_ = false;
    std::weak_ptr<void> alive = lifetime_token();
    // Children's changes only marked the minimum stale; it goes up the tree once per sort.
    update_minimum_size();
    if (alive.expired()) {
        return;
    }
    _sort();
    if (!alive.expired()) {
        sort_children.emit();
    }
}

std::vector<Control*> Container::sortable_children() const {
    std::vector<Control*> out;
    for (const auto& child : children()) {
        if (auto* c = dynamic_cast<Control*>(child.get()); c && c->is_visible()) {
            out.push_back(c);
        }
    }
    return out;
}

void Container::fit_child_in_rect(Control& child, const Rect2& rect, bool horizontal_flags,
                                  bool vertical_flags) {
    Vec2 minimum = child.get_combined_minimum_size();
    Rect2 r = rect;
    auto axis = [](int flags, float start, float extent, float min, float& out_pos, float& out_size) {
        if (flags & SIZE_FILL) {
            out_pos = start;
            out_size = extent;
        } else if (flags & SIZE_SHRINK_CENTER) {
            // With an extent of 101 and a minimum of 40, floor(30.5) puts the child 30 in, on a
            // whole unit.
            out_pos = start + std::floor((extent - min) * 0.5f);
            out_size = min;
        } else if (flags & SIZE_SHRINK_END) {
            out_pos = start + extent - min;
            out_size = min;
        } else {
            out_pos = start;
            out_size = min;
        }
    };
    int h = horizontal_flags ? child.size_flags_horizontal() : SIZE_FILL;
    // A shrunk child sits at the start of the reading direction.
    if (is_layout_rtl() && !(h & SIZE_FILL) && !(h & SIZE_SHRINK_CENTER)) {
        // Swaps start and end: 0 (SIZE_SHRINK_BEGIN) becomes 8 (SIZE_SHRINK_END) and back, leaving
        // SIZE_EXPAND alone.
        h = (h & SIZE_SHRINK_END) ? (h & ~SIZE_SHRINK_END) : (h | SIZE_SHRINK_END);
    }
    axis(h, rect.position.x, rect.size.x, minimum.x, r.position.x, r.size.x);
    axis(vertical_flags ? child.size_flags_vertical() : SIZE_FILL, rect.position.y, rect.size.y, minimum.y,
         r.position.y, r.size.y);
    child.set_rect(r);
}

void Container::_size_changed() { sort_now(); }

void Container::_child_layout_changed(Control* child) {
    minimum_valid_ = false;
    queue_sort();
}

void Container::_theme_changed() { queue_sort(); }

void Container::_layout_direction_changed() { queue_sort(); }

}  // namespace eng
