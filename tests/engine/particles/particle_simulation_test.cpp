/*
 * Steps ParticleSimulation directly, without a scene tree, and checks emission timing, motion,
 * random ranges, colour and refused settings. Most tests go through run, which advances in frames
 * of 1/60 s and counts how often update reports the end. The expected counts follow from amount,
 * lifetime and explosiveness, so changing the step or a duration can move an emission across a
 * frame border.
 */
#include "engine/particles/particle_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/log.h"

namespace {

using eng::Particle;
using eng::ParticleSimulation;
using eng::Vec2;

constexpr double kStep = 1.0 / 60.0;

// The time is rounded to whole frames: 0.27 s is 16.2 frames and runs as 16, or 0.267 s. update
// returns true on the step where the simulation finishes, and those steps are added to `finished`
// when a counter is given.
void run(ParticleSimulation& s, double seconds, int* finished = nullptr) {
    const long frames = std::lround(seconds / kStep);
    for (long i = 0; i < frames; ++i) {
        if (s.update(kStep) && finished) ++*finished;
    }
}

// Wide ranges make each particle depend on several random draws, so two seeds are bound to show
// different particles.
ParticleSimulation busy(uint64_t seed) {
    ParticleSimulation s(16, 1.0);
    s.settings().initial_velocity = {50.0f, 150.0f};
    s.settings().linear_accel = {-20.0f, 20.0f};
    s.settings().scale = {0.5f, 2.0f};
    s.settings().spread = 1.0f;
    s.settings().emission_extents = {10.0f, 5.0f};
    s.set_seed(seed);
    return s;
}

// The comparison is exact and covers dead slots too, since equal seeds and equal steps must repeat
// the same arithmetic, not merely come close.
bool same_particles(const ParticleSimulation& a, const ParticleSimulation& b) {
    if (a.particles().size() != b.particles().size()) return false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        const Particle& p = a.particles()[i];
        const Particle& q = b.particles()[i];
        if (p.alive != q.alive || p.position != q.position || p.velocity != q.velocity ||
            p.scale != q.scale) {
            return false;
        }
    }
    return true;
}

TEST(ParticleSimulation, SameSeedAndStepsGiveTheSameParticles) {
    ParticleSimulation a = busy(7), b = busy(7), c = busy(8);
    run(a, 1.7);
    run(b, 1.7);
    run(c, 1.7);
    EXPECT_TRUE(same_particles(a, b));
    EXPECT_FALSE(same_particles(a, c));
    // Re-seeding starts the same sequence over.
    a.restart();
    a.set_seed(3);
    b.restart();
    b.set_seed(3);
    run(a, 0.4);
    run(b, 0.4);
    EXPECT_TRUE(same_particles(a, b));
}

struct EmissionCase {
    const char* name;
    float explosiveness;
    double seconds;
    int alive;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EmissionCase& c, std::ostream* os) { *os << c.name; }

class ParticleEmission : public testing::TestWithParam<EmissionCase> {};

// Ten particles with a lifetime of 1 s are due 0.1 s apart when explosiveness is 0. After 0.5 s
// those due at 0, 0.1, 0.2, 0.3 and 0.4 s are alive, which makes five.
TEST_P(ParticleEmission, ContinuousEmissionSpreadsAmountOverTheLifetime) {
    const EmissionCase& c = GetParam();
    ParticleSimulation s(10, 1.0);
    s.settings().explosiveness = c.explosiveness;
    run(s, c.seconds);
    EXPECT_EQ(s.alive_count(), c.alive);
}

// Explosiveness squeezes the emissions towards the start of the cycle. At 0.5 they come 0.05 s
// apart, so by 0.267 s those due from 0 to 0.25 s are out, which makes six. At 1 all ten are due
// at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmission,
    testing::Values(EmissionCase{"first_frame", 0.0f, kStep, 1},  // emission 0 is due at once
                    EmissionCase{"half", 0.0f, 0.5, 5},
                    // Whole cycles keep every slot filled: each dies as its successor is born.
                    EmissionCase{"full", 0.0f, 1.0, 10}, EmissionCase{"many_cycles", 0.0f, 3.5, 10},
                    EmissionCase{"burst", 1.0f, kStep, 10}, EmissionCase{"half_burst", 0.5f, 0.27, 6}),
    [](const auto& info) { return info.param.name; });

TEST(ParticleSimulation, OneShotEmitsOneCycleThenFinishesOnce) {
    ParticleSimulation s(10, 1.0);
    s.set_one_shot(true);
    int finished = 0;
    // This runs 59 frames, or 0.983 s: past the tenth emission at 0.9 s but short of the cycle's
    // end. The next three frames reach 1.033 s, where emission has switched itself off while
    // particles still fly.
    run(s, 0.99, &finished);
    EXPECT_TRUE(s.emitting());
    EXPECT_EQ(s.alive_count(), 10);
    run(s, 0.05, &finished);
    EXPECT_FALSE(s.emitting());
    // The last one was born at 0.9 s and dies at 1.9 s.
    run(s, 0.8, &finished);
    EXPECT_EQ(s.alive_count(), 1);
    EXPECT_EQ(finished, 0);
    run(s, 0.1, &finished);
    EXPECT_EQ(s.alive_count(), 0);
    EXPECT_EQ(finished, 1);
    // The end is reported on one step only. Two more seconds of updates must leave the count
    // alone.
    run(s, 2.0, &finished);
    EXPECT_EQ(finished, 1);

    // Emitting again after a finished one-shot sends a new cycle.
    s.set_emitting(true);
    run(s, 0.5, &finished);
    EXPECT_EQ(s.alive_count(), 5);
}

TEST(ParticleSimulation, StoppedEmissionLetsParticlesInFlightLiveOn) {
    ParticleSimulation s(10, 1.0);
    s.settings().initial_velocity = {100.0f, 100.0f};
    s.settings().gravity = {0.0f, 0.0f};
    run(s, 2.0);
    s.set_emitting(false);
    const Vec2 before = s.particles()[0].position;
    int finished = 0;
    run(s, 0.5, &finished);
    EXPECT_EQ(s.alive_count(), 5);
    EXPECT_NE(s.particles()[0].position, before);
    // Together with the run before, 1.1 s have passed since emission stopped, longer than any
    // particle lives. The end is reported here too, although this is no one-shot.
    run(s, 0.6, &finished);
    EXPECT_EQ(s.alive_count(), 0);
    EXPECT_EQ(finished, 1);
}

TEST(ParticleSimulation, RestartDropsEverythingAndEmitsFromTheStart) {
    ParticleSimulation s(10, 1.0);
    s.set_one_shot(true);
    // By 1.5 s the one-shot cycle is over but later particles are still flying, so restart has
    // both to clear them and to switch emission back on.
    run(s, 1.5);
    s.restart();
    EXPECT_EQ(s.alive_count(), 0);
    EXPECT_TRUE(s.emitting());
    run(s, kStep);
    EXPECT_EQ(s.alive_count(), 1);
}

TEST(ParticleSimulation, ParticlesFollowVelocityAccelerationAndGravity) {
    // A single particle with a 10 s lifetime stays alive throughout the 2 s measured. Zero spread
    // and ranges with equal ends leave nothing to chance.
    ParticleSimulation s(1, 10.0);
    s.settings().direction = {1.0f, 0.0f};
    s.settings().spread = 0.0f;
    s.settings().initial_velocity = {100.0f, 100.0f};
    s.settings().linear_accel = {20.0f, 20.0f};
    s.settings().gravity = {0.0f, 50.0f};
    const double t = 2.0;
    // Steps of 1 ms keep the integration error small. The expected end is x = 200 + 40 = 240 and y
    // = 100, with a velocity of (140, 100).
    const int frames = 2000;
    for (int i = 0; i < frames; ++i) s.update(t / frames);
    const Particle& p = s.particles()[0];
    ASSERT_TRUE(p.alive);
    // x = v t + a t^2 / 2 along the direction, y = g t^2 / 2, up to the integrator's step error.
    EXPECT_NEAR(p.position.x, 100.0 * t + 10.0 * t * t, 0.5);
    EXPECT_NEAR(p.position.y, 25.0 * t * t, 0.5);
    EXPECT_NEAR(p.velocity.x, 100.0 + 20.0 * t, 0.01);
    EXPECT_NEAR(p.velocity.y, 50.0 * t, 0.01);
}

TEST(ParticleSimulation, DrawsStayInTheirRangesAndRangeChangesReachNewParticlesOnly) {
    ParticleSimulation s = busy(11);
    s.settings().direction = {0.0f, -1.0f};
    // Without gravity and acceleration a particle keeps the velocity it was born with, so the
    // drawn speed and angle can still be read from it later.
    s.settings().gravity = {0.0f, 0.0f};
    s.settings().linear_accel = {0.0f, 0.0f};
    run(s, 1.0);
    for (const Particle& p : s.particles()) {
        ASSERT_TRUE(p.alive);
        EXPECT_GE(p.scale, 0.5f);
        EXPECT_LE(p.scale, 2.0f);
        // Up is negative y, so -velocity.y / speed is the cosine of the angle from straight up. It
        // is clamped because rounding just past 1 would make acos return NaN.
        const float speed = std::hypot(p.velocity.x, p.velocity.y);
        EXPECT_GE(speed, 50.0f - 1e-3f);
        EXPECT_LE(speed, 150.0f + 1e-3f);
        // Within 1 rad of straight up.
        EXPECT_LE(std::acos(std::clamp(-p.velocity.y / speed, -1.0f, 1.0f)), 1.0f + 1e-4f);
    }
    // A copy, because the simulation goes on changing its own particles.
    const std::vector<Particle> old = s.particles();
    s.settings().scale = {4.0f, 4.0f};
    run(s, 0.5);
    int rescaled = 0;
    for (size_t i = 0; i < old.size(); ++i) {
        const Particle& p = s.particles()[i];
        // The new scale of 4 lies outside the old range of 0.5 to 2, so it marks exactly the
        // particles born after the change. At 16 a second, half a second brings 8.
        if (p.scale == 4.0f) {
            ++rescaled;
        } else {
            EXPECT_EQ(p.scale, old[i].scale);
        }
    }
    EXPECT_EQ(rescaled, 8);  // emissions due in (1.0 s, 1.5 s]
}

TEST(ParticleSimulation, ColourBlendsOverTheLifetime) {
    ParticleSimulation s(1, 2.0);
    s.settings().color = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    s.settings().color_end = eng::Color{1.0f, 0.0f, 0.0f, 0.0f};
    // A quarter of the 2 s lifetime has passed, so green and alpha have gone a quarter of the way
    // from 1 to 0, to 0.75.
    run(s, 0.5);
    const eng::Color c = s.color_of(s.particles()[0]);
    EXPECT_NEAR(c.g, 0.75f, 1e-5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
}

TEST(ParticleSimulation, BadAmountAndLifetimeAreRefused) {
    ParticleSimulation s(4, 1.0);
    eng::LogCapture capture;
    // Each refused call logs one line and leaves the earlier value in place.
    s.set_amount(0);
    s.set_lifetime(0.0);
    s.set_lifetime(-1.0);
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(s.amount(), 4);
    EXPECT_EQ(s.lifetime(), 1.0);
}

}  // namespace
