// The copy of a found object's image that jumps out of the picture, spins, grows and falls away.
#pragma once

#include "engine/render/sprite.h"

namespace eng {
class RandomSource;
}

namespace game {

class FoundObjectFloat : public eng::Sprite {
  public:
    static constexpr float RISE_SPEED = 400.0f;
    static constexpr float MAX_DRIFT = 300.0f;
    static constexpr float GRAVITY = 1150.0f;
    static constexpr float GONE_SPEED = 5000.0f;
    static constexpr double MIN_SPIN = 3.0;
    static constexpr double MAX_SPIN = 7.0;
    static constexpr float GROWTH = 0.25f;
    // Over the picture's sprites, which stand on 0.
    static constexpr int DRAW_LAYER = 3;

    // Takes its drift and spin from `random` (the game's shared source when null).
    explicit FoundObjectFloat(eng::RandomSource* random = nullptr);

    eng::Vec2 speed{0.0f};
    double rotation_speed = 0.0;

    void _ready() override;
    void _process(double delta) override;

  private:
    eng::RandomSource* random_;
};

}  // namespace game
