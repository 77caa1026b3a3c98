// The captioned button the game's screens build alike: it takes the focus, carries the button behaviour,
// and answers a press by pointer and any other press with the same handler.
#pragma once

#include <functional>
#include <string>

#include "game/widgets/button_minimum.h"

namespace eng {
class Button;
class Control;
class Node;
}  // namespace eng

namespace game {

// Adds the button named `name` to `parent`; `handler` runs while `owner` lives.
eng::Button* add_text_button(eng::Control& parent, const std::string& name, ButtonMinimum::Settings settings,
                             eng::Node* owner, const std::function<void()>& handler);

}  // namespace game
