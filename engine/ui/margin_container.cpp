/*
 * Gives all sortable children the same rectangle, the container's area less its margins, so they
 * lie over one another. Mirroring happens only in applied_margin(), which both measuring and
 * placing use.
 */
#include "engine/ui/margin_container.h"

namespace eng {

float MarginContainer::applied_margin(Side side) const {
    static constexpr const char* NAMES[4] = {"margin_left", "margin_top", "margin_right", "margin_bottom"};
    Side from = side;
    if (is_layout_rtl() && (side == SIDE_LEFT || side == SIDE_RIGHT)) {
        from = side == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT;
    }
    // Indexed by Side, so NAMES must keep the enum's order.
    return static_cast<float>(get_theme_constant(NAMES[from]));
}

Vec2 MarginContainer::get_minimum_size() const {
    Vec2 inner(0.0f);
    for (Control* c : sortable_children()) {
        inner = glm::max(inner, c->get_combined_minimum_size());
    }
    return inner + Vec2(applied_margin(SIDE_LEFT) + applied_margin(SIDE_RIGHT),
                        applied_margin(SIDE_TOP) + applied_margin(SIDE_BOTTOM));
}

void MarginContainer::_sort() {
    Vec2 start(applied_margin(SIDE_LEFT), applied_margin(SIDE_TOP));
    Vec2 end = size() - Vec2(applied_margin(SIDE_RIGHT), applied_margin(SIDE_BOTTOM));
    // Margins larger than the container leave an empty rectangle, not a negative one.
    Rect2 inner(start, glm::max(end - start, Vec2(0.0f)));
    for (Control* c : sortable_children()) {
        fit_child_in_rect(*c, inner);
    }
}

}  // namespace eng
