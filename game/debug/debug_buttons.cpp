/*
 * Ties the strip's visibility to the debug mode and, if the node is kept, takes the focus from its
 * direct child buttons and gives them a common minimum size.
 */
#include "game/debug/debug_buttons.h"

#include "engine/ui/base_button.h"
#include "game/debug/debug_mode_follower.h"

namespace game {

DebugButtons::DebugButtons() : eng::VBoxContainer("DebugButtons") {}

void DebugButtons::_ready() {
    if (!follow_debug_mode(*this)) return;
    for (const auto& child : children()) {
        if (auto* button = dynamic_cast<eng::BaseButton*>(child.get())) {
            button->set_focus_mode(FocusMode::NONE);
            button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
        }
    }
}

}  // namespace game
