// A row of controls, mirrored under right-to-left layout.
#pragma once

#include "engine/ui/box_container.h"

namespace eng {

class HBoxContainer : public BoxContainer {
  public:
    explicit HBoxContainer(std::string name = "") : BoxContainer(false, std::move(name)) {}
};

}  // namespace eng
