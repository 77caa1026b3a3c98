// The achievements list rebuilt for an expansion, as a switch of expansion does it while the list is open:
// twelve new rows set up from the table and the save, then the first frame that lays them out, shapes their
// texts and draws them, waited for until the driver has finished it.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/flow/flow_controller.h"
#include "game/menus/group_achievements_controller.h"
#include "process_stats.h"
#include "title_game.h"

namespace {

void BM_AchievementsRebuild(benchmark::State& state) {
    bench::with_title_game(state, [&](const bench::Frame& frame, eng::Renderer&, eng::SceneTree&) {
        game::FlowController* flow = game::FlowController::get();
        auto* list =
            flow ? dynamic_cast<game::GroupAchievementsController*>(flow->group_achievements.get()) : nullptr;
        if (list == nullptr) return state.SkipWithError("no achievements list");
        flow->jump_to_achievements("GroupTitle");
        for (int i = 0; i < 60; ++i) frame();

        // The frame alone, for what the rebuild adds to it.
        double main_start = bench::thread_cpu_seconds();
        for (int i = 0; i < 20; ++i) frame();
        const double frame_main_ms = (bench::thread_cpu_seconds() - main_start) * 1000.0 / 20;

        main_start = bench::thread_cpu_seconds();
        for (auto _ : state) {
            list->switched_expansion();
            frame();
        }
        const double main_ms = (bench::thread_cpu_seconds() - main_start) * 1000.0 / state.iterations();
        state.counters["main_ms"] = main_ms;
        state.counters["rebuild_main_ms"] = main_ms - frame_main_ms;
        state.counters["rows"] = static_cast<double>(list->achievements.size());
    });
}
BENCHMARK(BM_AchievementsRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
