// The one notice that tells the interface to lay itself out again: the visible size changed, the
// application resumed, or the large-text setting was written.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class ResolutionMonitor : public eng::Node {
  public:
    ResolutionMonitor();
    ~ResolutionMonitor() override;

    // The live service, or null outside a running game.
    static ResolutionMonitor* get();

    eng::Signal<> resolution_changed;

    void _enter_tree() override;
    void _exit_tree() override;
    void _notification(int what) override;

  private:
    static eng::Vec2 read_visible_size();

    eng::Vec2 visible_size_{0.0f, 0.0f};
};

}  // namespace game
