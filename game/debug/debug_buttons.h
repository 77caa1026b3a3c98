// The column of debug buttons: only in debug builds, shown while the debug mode is on; its buttons take no
// focus, so a controller never lands on them.
#pragma once

#include "engine/ui/v_box_container.h"

namespace game {

class DebugButtons : public eng::VBoxContainer {
  public:
    static constexpr float BUTTON_WIDTH = 100.0f;
    static constexpr float BUTTON_HEIGHT = 32.0f;

    DebugButtons();
    void _ready() override;
};

}  // namespace game
