/*
 * Simulates one emitter's particles in a fixed pool. An update first ages and moves the living
 * particles, then walks the emission cycle and fills slots in ring order for the emissions due
 * within the step. A new particle starts with the age it has reached by the end of the step, so a
 * long frame still spaces particles out as several short ones would. All random draws come from
 * one state, so their order matters.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

// Arguments out of range are replaced here, while the setters refuse them and keep the old value.
// The pool must hold at least one slot, because update divides by its size.
ParticleSimulation::ParticleSimulation(int amount, double lifetime)
    : amount_(std::max(amount, 1)), lifetime_(lifetime > 0.0 ? lifetime : 1.0) {
    particles_.resize(static_cast<size_t>(amount_));
}

void ParticleSimulation::set_amount(int amount) {
    if (amount < 1) {
        logf("particles: amount must be at least 1; got {}", amount);
        return;
    }
    amount_ = amount;
    particles_.assign(static_cast<size_t>(amount_), Particle{});
    cycle_time_ = 0.0;
    // The old index could lie past the end of a smaller pool, such as slot 7 after a change from 8
    // to 4.
    next_slot_ = 0;
}

void ParticleSimulation::set_lifetime(double seconds) {
    // The negated comparison also catches NaN.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        logf("particles: lifetime must be a number of seconds above 0; got {}", seconds);
        return;
    }
    lifetime_ = seconds;
    particles_.assign(static_cast<size_t>(amount_), Particle{});
    cycle_time_ = 0.0;
    next_slot_ = 0;
}

void ParticleSimulation::set_emitting(bool emitting) {
    // Only a change from off to on rewinds the cycle; repeating true leaves it running. The next
    // slot is kept, so the ring still continues at the oldest particle.
    if (emitting && !emitting_) cycle_time_ = 0.0;
    emitting_ = emitting;
}

void ParticleSimulation::restart() {
    for (Particle& p : particles_) p.alive = false;
    cycle_time_ = 0.0;
    next_slot_ = 0;
    emitting_ = true;
}

bool ParticleSimulation::update(double delta) {
    if (!(delta > 0.0)) return false;
    const int alive_before = alive_count();
    // Ageing comes before emission, since new particles already carry their full age for this
    // step.
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += delta;
        if (p.age >= lifetime_) {
            p.alive = false;
        } else {
            move(p, delta);
        }
    }

    int emitted = 0;
    double remaining = delta;
    while (emitting_ && remaining > 0.0) {
        // One pass per cycle boundary the step crosses; each emission k of the cycle is due at
        // its phase, and starts with the age it would have had at the end of this step.
        const double start = cycle_time_;
        const double end = std::min(start + remaining, lifetime_);
        for (int k = 0; k < amount_; ++k) {
            const double phase = emission_phase(k);
            if (phase < start || phase >= end) continue;
            // Time since the phase within this cycle, plus the part of the step left after the
            // cycle ends. With a lifetime of 1, a start of 0.7 and a step of 0.5, phase 0.75 gives
            // 0.25 + 0.2 = 0.45.
            const double age = (end - phase) + (remaining - (end - start));
            if (age < lifetime_) {
                // Every particle lives as long, so the slot emitted longest ago is a dead one
                // whenever any is, and the oldest living one otherwise.
                Particle* slot = &particles_[next_slot_];
                next_slot_ = (next_slot_ + 1) % particles_.size();
                emit(*slot, age);
                ++emitted;
            }
        }
        remaining -= end - start;
        if (end < lifetime_) {
            cycle_time_ = end;
            break;
        }
        cycle_time_ = 0.0;
        // Clearing the flag ends the loop, so the rest of the step emits nothing.
        if (one_shot_) emitting_ = false;
    }

    return !emitting_ && (alive_before > 0 || emitted > 0) && alive_count() == 0;
}

int ParticleSimulation::alive_count() const {
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

Color ParticleSimulation::color_of(const Particle& particle) const {
    return lerp(settings_.color, settings_.color_end,
                static_cast<float>(std::clamp(particle.age / lifetime_, 0.0, 1.0)));
}

double ParticleSimulation::emission_phase(int k) const {
    const double span =
        lifetime_ * (1.0 - std::clamp(static_cast<double>(settings_.explosiveness), 0.0, 1.0));
    // With 4 particles, a lifetime of 2 and an explosiveness of 0.5, the phases are 0, 0.25, 0.5
    // and 0.75. They stay below the lifetime because k is below the amount.
    return span * k / amount_;
}

void ParticleSimulation::emit(Particle& p, double age) {
    // Draws come in a fixed order, so a seed fixes every particle.
    const float base = std::atan2(settings_.direction.y, settings_.direction.x);
    const float angle = base + (random_unit() * 2.0f - 1.0f) * settings_.spread;
    p.direction = Vec2{std::cos(angle), std::sin(angle)};
    p.velocity = p.direction * random_in(settings_.initial_velocity);
    p.linear_accel = random_in(settings_.linear_accel);
    p.scale = random_in(settings_.scale);
    const float x = (random_unit() * 2.0f - 1.0f) * settings_.emission_extents.x;
    const float y = (random_unit() * 2.0f - 1.0f) * settings_.emission_extents.y;
    p.position = Vec2{x, y};
    p.age = age;
    p.alive = true;
    // Covers the whole age in one step from the birth state.
    move(p, age);
}

void ParticleSimulation::move(Particle& p, double delta) const {
    const float dt = static_cast<float>(delta);
    const Vec2 acceleration = settings_.gravity + p.direction * p.linear_accel;
    // Velocity changes first and the position uses the new one: from rest, 980 over 0.1 s gives
    // 98, then a shift of 9.8.
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
}

float ParticleSimulation::random_unit() {
    // splitmix64: tiny, and the same on every platform, unlike the standard distributions.
    uint64_t z = (random_state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result can be 0 but never 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSimulation::random_in(const ParticleSettings::Range& range) {
    // Takes a draw even when min equals max, so narrowing a range does not shift later draws.
    return range.min + (range.max - range.min) * random_unit();
}

}  // namespace eng
