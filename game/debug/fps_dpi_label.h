// The debug readout: frame rate, screen density, draw calls and window size, refreshed every frame; only in
// debug builds, shown while the debug mode is on.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

class FpsDpiLabel : public eng::Label {
  public:
    // Shown for a screen that reports no density.
    static constexpr int UNKNOWN_DPI = 300;

    FpsDpiLabel();
    static std::string readout(int fps, float dpi, int draw_calls, eng::Vec2i window_size);

    void _ready() override;
    void _process(double delta) override;
};

}  // namespace game
