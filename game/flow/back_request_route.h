// Where the system's back request goes: to the open modal pop-up, otherwise to the topmost visible screen
// group, so that one request answers one screen and never a screen under it as well.
#pragma once

#include "engine/core/node.h"

namespace game {

class FlowController;

class BackRequestRoute {
  public:
    // The pop-up or the screen group that hears the request now; null when there is none.
    static eng::Node* target(const FlowController& flow);
    // Routes the tree's back requests through `flow` until it leaves the tree.
    static void install(FlowController& flow);
    static void remove(FlowController& flow);
};

}  // namespace game
