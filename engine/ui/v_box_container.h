// A column of controls.
#pragma once

#include "engine/ui/box_container.h"

namespace eng {

class VBoxContainer : public BoxContainer {
  public:
    explicit VBoxContainer(std::string name = "") : BoxContainer(true, std::move(name)) {}
};

}  // namespace eng
