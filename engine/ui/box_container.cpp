/*
 * Computes a row's or column's minimum size and places its children one after another. Both passes
 * work on an "along" and an "across" axis index, so the same code serves both directions, and both
 * use the children's combined minimum sizes and the theme's separation.
 */
#include "engine/ui/box_container.h"

#include <cmath>

namespace eng {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

std::vector<std::string_view> BoxContainer::theme_types() const {
    if (vertical_) {
        return {"VBoxContainer", "BoxContainer"};
    }
    return {"HBoxContainer", "BoxContainer"};
}

Vec2 BoxContainer::get_minimum_size() const {
    int along = vertical_ ? 1 : 0;
    int across = 1 - along;
    float separation = static_cast<float>(get_theme_constant("separation"));
    Vec2 out(0.0f);
    int count = 0;
    for (Control* c : sortable_children()) {
        Vec2 m = c->get_combined_minimum_size();
        out[along] += m[along];
        // Lengths add up along the line, while across it the largest child decides.
        out[across] = std::max(out[across], m[across]);
        ++count;
    }
    if (count > 1) {
        out[along] += separation * static_cast<float>(count - 1);
    }
    return out;
}

void BoxContainer::_sort() {
    std::vector<Control*> items = sortable_children();
    if (items.empty()) {
        return;
    }
    int along = vertical_ ? 1 : 0;
    int across = 1 - along;
    float separation = static_cast<float>(get_theme_constant("separation"));
    Vec2 box = size();
    // The early return for no children keeps the count minus one from wrapping round.
    float used = separation * static_cast<float>(items.size() - 1);
    float ratio_sum = 0.0f;
    for (Control* c : items) {
        used += c->get_combined_minimum_size()[along];
        int flags = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        if (flags & SIZE_EXPAND) {
            ratio_sum += c->stretch_ratio();
        }
    }
    // When the children need more than the box has, nothing is shared out: they keep their minimum
    // lengths and run past the end.
    float free = std::max(box[along] - used, 0.0f);
    float pos = 0.0f;
    // Alignment matters only when no stretch ratio claims the free space.
    if (ratio_sum == 0.0f) {
        if (alignment_ == Alignment::CENTER) {
            pos = std::floor(free * 0.5f);
        } else if (alignment_ == Alignment::END) {
            pos = free;
        }
    }
    bool mirror = !vertical_ && is_layout_rtl();
    for (Control* c : items) {
        float length = c->get_combined_minimum_size()[along];
        int flags = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        if ((flags & SIZE_EXPAND) && ratio_sum > 0.0f) {
            // Rounded down to whole pixels: 10 free pixels among three equal children give 3 each,
            // and one is left over at the end.
            length += std::floor(free * c->stretch_ratio() / ratio_sum);
        }
        Rect2 r;
        // pos still counts from the start, here the right edge. In a box 100 wide with separation
        // 4, children 30 and 20 long land at 70 and 46.
        r.position[along] = mirror ? box[along] - pos - length : pos;
        r.size[along] = length;
        r.position[across] = 0.0f;
        r.size[across] = box[across];
        // Along the line the slot is the child's own; only the cross axis follows its flags.
        fit_child_in_rect(*c, r, vertical_, !vertical_);
        pos += length + separation;
    }
}

}  // namespace eng
