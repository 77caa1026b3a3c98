// The debug-mode flag of debug builds and its toggle; other builds drop the service at start.
#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class DebugManager : public eng::Node {
  public:
    DebugManager();
    ~DebugManager() override;

    // The live service; null outside a running debug build.
    static DebugManager* get();

    bool debug_mode = false;
    eng::Signal<> debug_mode_changed;

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
    void _input(eng::InputEvent& event) override;
};

}  // namespace game
