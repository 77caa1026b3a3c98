// A picture element that spins at 1.3 radians per second, whatever the motion settings.
#pragma once

#include "engine/render/sprite.h"

namespace game {

class RotatePuzzlePiece : public eng::Sprite {
  public:
    static constexpr double TAU = 6.283185307179586;
    static constexpr double SPEED = 1.3;

    using Sprite::Sprite;

    void _process(double delta) override;
};

}  // namespace game
