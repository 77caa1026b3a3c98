// Marks every finger on the screen with a marker 50 pixels above it, for trying touch input on a device.
#pragma once

#include <vector>

#include "engine/core/node_2d.h"

namespace game {

class TouchTester : public eng::Node2D {
  public:
    static constexpr int FINGERS = 5;
    static constexpr float LIFT = 50.0f;

    TouchTester();

    // One marker per finger index 0 to 4, set by the scene.
    std::vector<eng::Node2D*> touches;

    // The world point under a screen point of the current camera (its turn left out).
    static eng::Vec2 world_point(eng::Vec2 screen_point);

    void _ready() override;
    void _unhandled_input(eng::InputEvent& event) override;
};

// A round marker: what the tester's scene puts in `touches`.
class TouchMarker : public eng::Node2D {
  public:
    static constexpr float RADIUS = 24.0f;
    TouchMarker();
    void _draw(eng::Canvas& canvas) override;
};

}  // namespace game
