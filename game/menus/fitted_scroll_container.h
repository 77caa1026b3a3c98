// A scroll area inside a vertical box that is as tall as its content, or as tall as the room its box's other
// children leave when the content is taller (a short screen, large text): then it scrolls, following the
// focus, and the rest of the screen stays in view.
#pragma once

#include <string>

#include "engine/ui/scroll_container.h"

namespace game {

class FittedScrollContainer : public eng::ScrollContainer {
  public:
    explicit FittedScrollContainer(std::string name = "FittedScrollContainer");

    eng::Vec2 get_minimum_size() const override;
    void _ready() override;

  protected:
    void _child_layout_changed(eng::Control* child) override;

  private:
    // The height the box can give without pushing its other children off its rectangle.
    float room() const;
    eng::Control* content_control() const;
};

}  // namespace game
