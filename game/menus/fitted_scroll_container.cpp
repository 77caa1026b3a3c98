#include "game/menus/fitted_scroll_container.h"

#include <algorithm>

namespace game {

FittedScrollContainer::FittedScrollContainer(std::string name) : eng::ScrollContainer(std::move(name)) {}

void FittedScrollContainer::_ready() {
    eng::ScrollContainer::_ready();
    // The room changes with the box's height and with its other children, which it sorts on every change.
    if (auto* box = dynamic_cast<eng::Container*>(parent_control())) {
        box->resized.connect(this, [this] { update_minimum_size(); });
        box->sort_children.connect(this, [this] { update_minimum_size(); });
        if (auto* holder = dynamic_cast<eng::Control*>(box->parent()))
            holder->resized.connect(this, [this] { update_minimum_size(); });
    }
}

eng::Control* FittedScrollContainer::content_control() const {
    for (const auto& child : children())
        if (auto* control = dynamic_cast<eng::Control*>(child.get()); control && control->is_visible())
            return control;
    return nullptr;
}

float FittedScrollContainer::room() const {
    eng::Control* box = parent_control();
    if (box == nullptr) return 0.0f;
    // The height its anchors give the box, not the height it has grown to: a box already stretched by a
    // tall list would leave the list all the room it took.
    float height = box->size().y;
    auto* holder = dynamic_cast<eng::Control*>(box->parent());
    if (holder != nullptr && dynamic_cast<eng::Container*>(holder) == nullptr) {
        height = holder->size().y * (box->anchor(eng::SIDE_BOTTOM) - box->anchor(eng::SIDE_TOP)) +
                 box->offset(eng::SIDE_BOTTOM) - box->offset(eng::SIDE_TOP);
    }
    const float separation = static_cast<float>(box->get_theme_constant("separation"));
    float others = 0.0f;
    for (const auto& child : box->children()) {
        auto* sibling = dynamic_cast<eng::Control*>(child.get());
        if (sibling == nullptr || sibling == this || !sibling->is_visible()) continue;
        others += sibling->get_combined_minimum_size().y + separation;
    }
    return std::max(0.0f, height - others);
}

eng::Vec2 FittedScrollContainer::get_minimum_size() const {
    eng::Control* content = content_control();
    if (content == nullptr) return eng::Vec2(0.0f);
    // No width of its own: the box gives it its whole width, and a flow inside wraps to that.
    return {0.0f, std::min(content->get_combined_minimum_size().y, room())};
}

void FittedScrollContainer::_child_layout_changed(eng::Control* child) {
    eng::ScrollContainer::_child_layout_changed(child);
    update_minimum_size();
}

}  // namespace game
