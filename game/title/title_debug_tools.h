// The title's debug tools: the readout, the strip of debug buttons wired to the title's debug handlers, and
// the touch tester.
#pragma once

namespace eng {
class Control;
}

namespace game {

class GroupTitleController;

void add_title_debug_tools(GroupTitleController& group, eng::Control& panel);

}  // namespace game
