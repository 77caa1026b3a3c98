/*
 * Measures the visible child controls after each layout and gives the backdrop their overall size
 * as its minimum size. Resolution notices lead to the same refit, and without a backdrop it does
 * nothing.
 */
#include "game/widgets/flow_container_background.h"

#include "game/services/resolution_monitor.h"

namespace game {

FlowContainerBackground::FlowContainerBackground(std::string name) : eng::FlowContainer(std::move(name)) {}

void FlowContainerBackground::_ready() {
    sort_children.connect(this, [this] { _on_resolution_changed(); });
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) {
        monitor->resolution_changed.connect(this, [this] { _on_resolution_changed(); });
    }
}

eng::Rect2 FlowContainerBackground::visible_children_bounds() const {
    bool any = false;
    eng::Vec2 lo(0.0f), hi(0.0f);
    for (const auto& child : children()) {
        auto* control = dynamic_cast<eng::Control*>(child.get());
        if (!control || !control->is_visible()) continue;
        eng::Rect2 r = control->rect();
        // The first visible child seeds the bounds. Starting from the origin instead would turn a
        // lone 50 by 20 child at (10, 10) into 60 by 30.
        if (!any) {
            lo = r.position;
            hi = r.end();
            any = true;
        } else {
            lo = glm::min(lo, r.position);
            hi = glm::max(hi, r.end());
        }
    }
    return any ? eng::Rect2{lo, hi - lo} : eng::Rect2{};
}

void FlowContainerBackground::_on_resolution_changed() {
    eng::Control* backdrop = flow_container_background.get();
    if (!backdrop) return;
    // With no visible child the size is zero, so the backdrop's minimum size drops to nothing.
    backdrop->set_custom_minimum_size(visible_children_bounds().size);
}

}  // namespace game
