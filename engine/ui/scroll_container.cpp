/*
 * Moves its first sortable child behind a fixed view. scroll_ is the shared state: the setters,
 * the wheel and focus following change it and then call sort_now(), while _sort() clamps it and
 * places the child. The content's size and the scroll limits are worked out afresh on each call
 * from the child's minimum size and the container's size.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {
constexpr float WHEEL_STEP = 48.0f;
}

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::STOP);
}

void ScrollContainer::_enter_tree() {
    Container::_enter_tree();
    Gui::global().focus_changed.connect(this, [this](Control* focused) {
        // follow_focus_ is read at each focus change, so switching it needs no new connection.
        if (follow_focus_ && focused && is_ancestor_of(focused)) {
            ensure_control_visible(focused);
        }
    });
}

Control* ScrollContainer::content() const {
    auto items = sortable_children();
    return items.empty() ? nullptr : items.front();
}

Vec2 ScrollContainer::content_size() const {
    Control* c = content();
    if (!c) {
        return size();
    }
    Vec2 m = c->get_combined_minimum_size();
    // A scrolling axis takes the content's minimum but never less than the view; the other axis
    // matches the view. A 200 x 100 view over a 300 x 400 minimum, vertical only, gives 200 x 400
    // and so a max_scroll() of (0, 300).
    return {horizontal_ ? std::max(m.x, size().x) : size().x, vertical_ ? std::max(m.y, size().y) : size().y};
}

Vec2 ScrollContainer::max_scroll() const { return glm::max(content_size() - size(), Vec2(0.0f)); }

Vec2 ScrollContainer::get_minimum_size() const {
    Vec2 m(0.0f);
    if (Control* c = content()) {
        m = c->get_combined_minimum_size();
    }
    // A scrolling axis asks for nothing, otherwise the container could not become smaller than its
    // content.
    return {horizontal_ ? 0.0f : m.x, vertical_ ? 0.0f : m.y};
}

void ScrollContainer::set_scroll_vertical(float value) {
    scroll_.y = value;
    sort_now();
}

void ScrollContainer::set_scroll_horizontal(float value) {
    scroll_.x = value;
    sort_now();
}

void ScrollContainer::set_horizontal_enabled(bool enabled) {
    horizontal_ = enabled;
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::set_vertical_enabled(bool enabled) {
    vertical_ = enabled;
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::_sort() {
    // The setters store values unchecked and rely on this clamp, which also pulls the view back
    // when the content shrinks.
    scroll_ = glm::clamp(scroll_, Vec2(0.0f), max_scroll());
    if (Control* c = content()) {
        Vec2 s = content_size();
        Vec2 at = -scroll_;
        if (is_layout_rtl() && horizontal_) {
            // With a view of 200 and content of 300, scroll 0 places the content at -100, its
            // right edge on the view's; scroll 100 places it at 0.
            at.x = size().x - s.x + scroll_.x;  // scrolled from the right edge
        }
        fit_child_in_rect(*c, Rect2(at, s));
    }
}

void ScrollContainer::ensure_control_visible(Control* control) {
    // The rectangles read below must reflect pending layout changes.
    Gui::global().flush_layout();
    Control* c = content();
    if (!c || !control) {
        return;
    }
    // The control's rectangle in the content's units, then in this container's.
    Transform2D to_content = c->get_global_transform().affine_inverse() * control->get_global_transform();
    Vec2 top_left = to_content.xform(Vec2(0.0f));
    Vec2 bottom_right = to_content.xform(control->size());
    // The content's position already includes the present scroll, so the visible range on each
    // axis is 0 to size().
    Vec2 lo = glm::min(top_left, bottom_right) + c->position();
    Vec2 hi = glm::max(top_left, bottom_right) + c->position();
    Vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (hi[axis] > size()[axis]) {
            shift[axis] = hi[axis] - size()[axis];
        }
        // The near edge wins when the control is larger than the view: in a view 100 high, a
        // control from 20 to 150 first gives a shift of 50, then 20, which puts its top at 0.
        if (lo[axis] - shift[axis] < 0.0f) {
            shift[axis] = lo[axis];
        }
    }
    if (shift != Vec2(0.0f)) {
        scroll_ += shift;
        sort_now();
    }
}

void ScrollContainer::_gui_input(InputEvent& event) {
    auto* b = event.as<InputEventMouseButton>();
    if (!b || !b->pressed || (b->button != 4 && b->button != 5)) {
        return;
    }
    float step = WHEEL_STEP * b->factor * (b->button == 4 ? -1.0f : 1.0f);
    Vec2 before = scroll_;
    // The wheel turns to the horizontal axis only when there is no vertical range at all, not when
    // the vertical end is reached.
    if (vertical_ && max_scroll().y > 0.0f) {
        set_scroll_vertical(scroll_.y + step);
    } else if (horizontal_) {
        set_scroll_horizontal(scroll_.x + step);
    }
    // At a limit the clamp leaves scroll_ unchanged and the event stays unaccepted.
    if (scroll_ != before) {
        accept_event();
    }
}

void ScrollContainer::_draw(Canvas& canvas) {
    Vec2 limit = max_scroll();
    if (limit.y <= 0.0f || !vertical_) {
        return;
    }
    // A slim bar at the end of the reading direction shows where the view lies in the content.
    float track = size().y;
    float bar = std::max(track * size().y / content_size().y, 24.0f);
    // The bar travels over what it leaves free of the track, so it ends flush: view 100 and
    // content 400 give a bar of 25, and full scroll puts it at 75. The early return rules out a
    // zero limit.
    float y = (track - bar) * (scroll_.y / limit.y);
    float w = 6.0f;
    float x = is_layout_rtl() ? 2.0f : size().x - w - 2.0f;
    canvas.draw_rect(Rect2(x, y, w, bar), get_theme_color("grabber_color"));
}

}  // namespace eng
