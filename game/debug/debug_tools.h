// Puts the debug tools on a screen: the readout and the strip of debug buttons in its interface, and the
// touch tester in its world. Each removes itself outside debug builds.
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

// Each goes where the screen has room: TOP_LEFT (the strip under the readout there), CENTER_TOP, CENTER_LEFT
// or BOTTOM_RIGHT.
FpsDpiLabel* add_debug_readout(eng::Control& panel,
                               eng::Control::Preset place = eng::Control::Preset::TOP_LEFT);
DebugButtons* add_debug_buttons(eng::Control& panel,
                                eng::Control::Preset place = eng::Control::Preset::TOP_LEFT);
eng::Button* add_debug_button(DebugButtons& strip, const std::string& name, const std::string& text);
// With its five markers.
TouchTester* add_touch_tester(eng::Node& parent);

}  // namespace game
