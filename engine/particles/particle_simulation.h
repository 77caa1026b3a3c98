// Moves the particles of one emitter: a pool of `amount` slots refilled once per lifetime.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_settings.h"

namespace eng {

struct Particle {
    Vec2 position{0.0f, 0.0f};  // in the emitter's own coordinates
    Vec2 velocity{0.0f, 0.0f};
    Vec2 direction{1.0f, 0.0f};  // of travel at birth, along which its linear acceleration pulls
    float linear_accel = 0.0f;
    float scale = 1.0f;
    double age = 0.0;
    bool alive = false;
};

// Slot i is emitted at the same moment of every cycle, so a run is fixed by the seed and the
// frame steps alone.
class ParticleSimulation {
  public:
    explicit ParticleSimulation(int amount = 8, double lifetime = 1.0);

    // Changing the amount or the lifetime clears the particles and starts a new cycle.
    void set_amount(int amount);
    int amount() const { return amount_; }
    void set_lifetime(double seconds);
    double lifetime() const { return lifetime_; }

    // A one-shot emission sends one cycle of particles and then stops emitting by itself.
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    bool one_shot() const { return one_shot_; }

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Turning emission off sends no more particles; those in flight live out their lifetime.
    // Turning it on after a finished one-shot starts a new cycle.
    void set_emitting(bool emitting);
    bool emitting() const { return emitting_; }
    // Drops every particle and starts emitting from the beginning of a cycle.
    void restart();

    // Restarts the random sequence: the same seed and steps give the same particles.
    void set_seed(uint64_t seed) { random_state_ = seed; }

    // Advances by one frame's time; true when the last particle died in this step while no
    // more are coming (a finished one-shot or a stopped emission).
    bool update(double delta);

    const std::vector<Particle>& particles() const { return particles_; }
    int alive_count() const;
    // A particle's colour at its present age.
    Color color_of(const Particle& particle) const;

  private:
    double emission_phase(int slot) const;
    void emit(Particle& particle, double age);
    void move(Particle& particle, double delta) const;
    float random_unit();
    float random_in(const ParticleSettings::Range& range);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    int amount_;
    double lifetime_;
    bool one_shot_ = false;
    bool emitting_ = true;
    double cycle_time_ = 0.0;
    size_t next_slot_ = 0;
    uint64_t random_state_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace eng
