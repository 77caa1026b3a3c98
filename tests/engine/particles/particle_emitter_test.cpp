/*
 * Runs a ParticleEmitter inside a scene tree with a manual clock, so its time passes only through
 * step and run_for.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"

namespace {

TEST(ParticleEmitter, RunsOnTheFrameClockStandsStillInAPauseAndSignalsTheEnd) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* emitter = tree.root()->add<eng::ParticleEmitter>("Burst", 6, 0.5);
    emitter->set_one_shot(true);
    emitter->settings().explosiveness = 1.0f;
    int finished = 0;
    emitter->finished.connect([&] { ++finished; });

    tree.step();
    EXPECT_EQ(emitter->simulation().alive_count(), 6);
    tree.set_paused(true);
    // The pause lasts four lifetimes of 0.5 s, so six particles still alive afterwards prove that
    // the emitter's clock stood still rather than ran slowly.
    tree.run_for(2.0);
    EXPECT_EQ(emitter->simulation().alive_count(), 6);
    EXPECT_EQ(finished, 0);

    tree.set_paused(false);
    tree.run_for(0.5);
    EXPECT_EQ(emitter->simulation().alive_count(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(emitter->is_emitting());

    emitter->restart();
    tree.step();
    EXPECT_EQ(emitter->simulation().alive_count(), 6);
}

}  // namespace
