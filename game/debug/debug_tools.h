// Puts the debug tools on a screen: the readout and the strip of debug buttons at the top left of its
// interface, and the touch tester in its world. Each removes itself outside debug builds.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace game {

class DebugButtons;
class FpsDpiLabel;
class TouchTester;

// At the top left, or at the top centre where the top left holds the screen's own buttons.
FpsDpiLabel* add_debug_readout(eng::Control& panel,
                               eng::Control::Preset place = eng::Control::Preset::TOP_LEFT);
// The strip sits under the readout.
DebugButtons* add_debug_buttons(eng::Control& panel);
eng::Button* add_debug_button(DebugButtons& strip, const std::string& name, const std::string& text);
// With its five markers.
TouchTester* add_touch_tester(eng::Node& parent);

}  // namespace game
