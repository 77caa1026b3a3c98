// The play camera's scripted moves and clear colour as the jumps use them; each move replaces the one under
// way and is never awaited. Every operation of this base does nothing.
#pragma once

#include "engine/core/math.h"

namespace game {

class FlowCamera {
  public:
    virtual ~FlowCamera() = default;
    // From view size 500 to the title view.
    virtual void zoom_title_intro(double seconds) {}
    virtual void zoom_title(double seconds) {}
    virtual void do_zoom_in(double seconds) {}
    virtual void do_zoom_out(double seconds) {}
    virtual void do_zoom_out_in(double seconds) {}
    virtual void set_clear_color(const eng::Color& color) {}
};

}  // namespace game
