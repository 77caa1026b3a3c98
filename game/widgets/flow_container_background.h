// A flow container that keeps a backdrop as large as the smallest rectangle around its visible children,
// refitted after every layout and on every resolution notice.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/flow_container.h"

namespace game {

class FlowContainerBackground : public eng::FlowContainer {
  public:
    explicit FlowContainerBackground(std::string name = "");

    // The backdrop whose minimum size follows the children; its position is left to its own parent.
    eng::Ref<eng::Control> flow_container_background;

    // The smallest rectangle (in this container's units) that holds every visible child control; empty
    // when none is visible.
    eng::Rect2 visible_children_bounds() const;
    // Fits the backdrop to the children now.
    void _on_resolution_changed();

    void _ready() override;
};

}  // namespace game
