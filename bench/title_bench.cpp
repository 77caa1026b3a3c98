// One frame of the title with its collage turning, drawn and waited for until the driver has finished it:
// what a frame of the title costs the main thread and the whole process (the GL driver's threads too).
#include <benchmark/benchmark.h>

#include <memory>

#include "process_stats.h"
#include "title_game.h"

namespace {

void BM_TitleFrame(benchmark::State& state) {
    bench::with_title_game(state, [&](const bench::Frame& frame, eng::Renderer&, eng::SceneTree&) {
        double main_start = bench::thread_cpu_seconds();
        double process_start = bench::process_cpu_seconds();
        for (auto _ : state) frame();
        double iterations = static_cast<double>(state.iterations());
        state.counters["main_ms"] = (bench::thread_cpu_seconds() - main_start) * 1000.0 / iterations;
        state.counters["process_cpu_ms"] =
            (bench::process_cpu_seconds() - process_start) * 1000.0 / iterations;
    });
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
