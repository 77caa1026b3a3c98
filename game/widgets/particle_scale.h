// A particle emitter whose particle size, initial speed and acceleration ranges are all scaled by one factor
// when it is set up.
#pragma once

#include <string>

#include "engine/particles/particle_emitter.h"

namespace game {

class ParticleScale : public eng::ParticleEmitter {
  public:
    explicit ParticleScale(std::string name = "ParticleScale", int amount = 8, double lifetime = 1.0);

    // Read once, at set-up; a later change has no effect.
    float particle_scale = 1.0f;

    // The ranges as they were before scaling.
    const eng::ParticleSettings::Range& unscaled_scale() const { return scale_; }
    const eng::ParticleSettings::Range& unscaled_initial_velocity() const { return initial_velocity_; }
    const eng::ParticleSettings::Range& unscaled_linear_accel() const { return linear_accel_; }

    void _ready() override;

  private:
    eng::ParticleSettings::Range scale_;
    eng::ParticleSettings::Range initial_velocity_;
    eng::ParticleSettings::Range linear_accel_;
    bool scaled_ = false;
};

}  // namespace game
