/*
 * Packs children greedily into rows no wider than the container and feeds the resulting height
 * back as its minimum height. That height depends on the width, so the minimum size can only
 * repeat what the last sort measured, and a sort that measures something else stores it and
 * announces a new minimum.
 */
#include "engine/ui/flow_container.h"

#include <cmath>

namespace eng {

void FlowContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

Vec2 FlowContainer::get_minimum_size() const {
    Vec2 out(0.0f, sorted_height_);
    for (Control* c : sortable_children()) {
        Vec2 m = c->get_combined_minimum_size();
        out.x = std::max(out.x, m.x);
        out.y = std::max(out.y, m.y);
    }
    return out;
}

void FlowContainer::_sort() {
    float hsep = static_cast<float>(get_theme_constant("h_separation"));
    float vsep = static_cast<float>(get_theme_constant("v_separation"));
    float width = size().x;
    bool rtl = is_layout_rtl();
    struct Line {
        std::vector<Control*> items;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> lines(1);
    for (Control* c : sortable_children()) {
        Vec2 m = c->get_combined_minimum_size();
        Line& line = lines.back();
        // With width 100 and separation 10, two items of 40 make 90; a third would make 140 and
        // opens a new row. A row's first item is accepted whatever its width.
        float grown = line.items.empty() ? m.x : line.width + hsep + m.x;
        if (!line.items.empty() && grown > width) {
            lines.emplace_back();
            lines.back().items.push_back(c);
            lines.back().width = m.x;
            lines.back().height = m.y;
            continue;
        }
        line.items.push_back(c);
        line.width = grown;
        line.height = std::max(line.height, m.y);
    }
    float y = 0.0f;
    int count = 0;
    for (const Line& line : lines) {
        if (line.items.empty()) {
            continue;
        }
        float free = std::max(width - line.width, 0.0f);
        float x = alignment_ == Alignment::CENTER ? std::floor(free * 0.5f)
                  : alignment_ == Alignment::END  ? free
                                                  : 0.0f;
        for (Control* c : line.items) {
            float w = c->get_combined_minimum_size().x;
            // Mirrors the row: at width 200, an item of 50 with x 0 lands at 150.
            float left = rtl ? width - x - w : x;
            fit_child_in_rect(*c, Rect2(left, y, w, line.height), false, true);
            x += w + hsep;
        }
        y += line.height + vsep;
        ++count;
    }
    line_count_ = count;
    // Drops the separation added after the last row.
    float height = count > 0 ? y - vsep : 0.0f;
    if (height != sorted_height_) {
        sorted_height_ = height;
        update_minimum_size();
    }
}

}  // namespace eng
