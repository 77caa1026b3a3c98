// Per-frame cost of moving a particle emitter's particles.
#include <benchmark/benchmark.h>

#include "engine/particles/particle_simulation.h"

namespace {

void BM_ParticleUpdate(benchmark::State& state) {
    eng::ParticleSimulation simulation(static_cast<int>(state.range(0)), 2.0);
    simulation.settings().initial_velocity = {100.0f, 300.0f};
    simulation.settings().linear_accel = {-50.0f, 50.0f};
    simulation.settings().scale = {0.5f, 1.5f};
    simulation.settings().spread = 3.14159f;
    // A full pool: every slot alive, the steady state of a continuous emitter.
    for (int i = 0; i < 150; ++i) simulation.update(1.0 / 60.0);
    for (auto _ : state) {
        simulation.update(1.0 / 60.0);
        benchmark::DoNotOptimize(simulation.particles().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleUpdate)->Arg(64)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
