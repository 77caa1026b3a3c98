/*
 * open_ marks one opening: popup() sets it and registers the panel as modal, and the visibility
 * notification clears it and undoes that. Closing always runs through being hidden, whether by
 * close() or by a hidden ancestor.
 */
#include "engine/ui/popup_panel.h"

#include <cmath>

#include "engine/ui/gui.h"

namespace eng {

PopupPanel::PopupPanel(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::STOP);
    set_visible(false);
    // Drawn over the rest of its layer.
    set_z_index(100);
}

void PopupPanel::popup() {
    if (open_) {
        return;
    }
    open_ = true;
    show();
    Gui::global().push_modal(this);
}

void PopupPanel::popup_centered(Vec2 wanted) {
    Vec2 s = glm::max(wanted, get_combined_minimum_size());
    Vec2 parent = parent_size();
    // In a parent 801 wide, a panel 200 wide starts at floor(300.5) = 300.
    set_rect(Rect2(glm::floor((parent - s) * 0.5f), s));
    popup();
}

void PopupPanel::_notification(int what) {
    Container::_notification(what);
    if (what == NOTIFICATION_VISIBILITY_CHANGED && open_ && !is_visible_in_tree()) {
        // Cleared before the signal goes out, so a popup_hide handler can call popup() again.
        open_ = false;
        Gui::global().remove_modal(this);
        popup_hide.emit();
    }
}

Vec2 PopupPanel::get_minimum_size() const {
    auto style = get_theme_stylebox("panel");
    Vec2 m = style ? style->minimum_size() : Vec2(0.0f);
    Vec2 inner(0.0f);
    for (Control* c : sortable_children()) {
        // The children share one rectangle in _sort(), so the largest sets the size.
        inner = glm::max(inner, c->get_combined_minimum_size());
    }
    return m + inner;
}

void PopupPanel::_sort() {
    auto style = get_theme_stylebox("panel");
    Rect2 r(Vec2(0.0f), size());
    r = style ? style->content_rect(r) : r;
    for (Control* c : sortable_children()) {
        fit_child_in_rect(*c, r);
    }
}

void PopupPanel::_draw(Canvas& canvas) {
    if (auto style = get_theme_stylebox("panel")) {
        style->draw(canvas, Rect2(Vec2(0.0f), size()));
    }
}

}  // namespace eng
