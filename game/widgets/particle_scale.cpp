/*
 * Multiplies three of the emitter's ranges by one factor at set-up, keeping the original ranges
 * for the accessors.
 */
#include "game/widgets/particle_scale.h"

namespace game {

namespace {

eng::ParticleSettings::Range scaled(const eng::ParticleSettings::Range& range, float factor) {
    return {range.min * factor, range.max * factor};
}

}  // namespace

ParticleScale::ParticleScale(std::string name, int amount, double lifetime)
    : eng::ParticleEmitter(std::move(name), amount, lifetime) {}

void ParticleScale::_ready() {
    // A second pass would scale scaled values: with factor 2, a range of 1 to 3 becomes 2 to 6,
    // then 4 to 12.
    if (scaled_) return;
    scaled_ = true;
    eng::ParticleSettings& s = settings();
    scale_ = s.scale;
    initial_velocity_ = s.initial_velocity;
    linear_accel_ = s.linear_accel;
    s.scale = scaled(scale_, particle_scale);
    s.initial_velocity = scaled(initial_velocity_, particle_scale);
    s.linear_accel = scaled(linear_accel_, particle_scale);
}

}  // namespace game
