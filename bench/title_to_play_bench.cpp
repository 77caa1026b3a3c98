// The real game from pressing Play on the title to the owl's picture fully shown, headless: every frame
// stepped, drawn and finished as the main loop does. What counts is the longest frame on the way.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/project_settings.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each iteration builds a fresh game and settles its title with the timer paused, then times the
// frames from the jump until `game_active` reports true. Window and drawer are shared by the
// iterations, display and tree are rebuilt. `worst`, `total` and `frames` run on across iterations
// and become the counters at the end.
void BM_TitleToPlay(benchmark::State& state) {
    bench::HeadlessGame game;
    if (!game.ok()) return state.SkipWithError("no scratch folder");
    std::unique_ptr<eng::Window> window = bench::HeadlessGame::open_window({1280, 720});
    if (!window) return state.SkipWithError("no window");
    eng::InputMap::global().load_default_actions();
    eng::SceneDrawer drawer;
    double worst = 0.0, total = 0.0;
    int frames = 0;
    bool shown = true;

    for (auto _ : state) {
        state.PauseTiming();
        game.start_afresh();
        auto display = std::make_unique<eng::Display>(window.get());
        auto tree = std::make_unique<eng::SceneTree>();
        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        display->set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
        eng::Gui::global().follow_display(*display);
        game::setup_game(*tree, game::GameScene::setup());
        auto frame = [&](double delta) {
            display->begin_frame();
            tree->step(delta);
            drawer.draw_frame(tree->root(), window->renderer(), window->pixel_size(), display->visible_size(),
                              display->visible_to_pixels());
            window->swap();
            glFinish();
        };
        // The title settles: its intro runs its course.
        for (int i = 0; i < 300; ++i) frame(1.0 / 60.0);
        game::FlowController* flow = game::FlowController::get();
        bool active = false;
        // Connected before the jump, so a signal sent from inside that call is not missed. The
        // handler writes to a local of this iteration, so it must be disconnected before the
        // iteration ends.
        eng::Connection watch = flow->game_active.connect([&](bool on) { active = on; });
        state.ResumeTiming();

        flow->jump_to_game("GroupTitle", "owl");
        // Taken after the jump has returned: the first delta is close to zero, and the call itself
        // counts in the benchmark's time but not in `worst`.
        auto last = Clock::now();
        double seconds = 0.0;
        // `seconds` adds up real frame time, so a game that does not come up ends the loop after
        // about 20 s and is reported through `shown`.
        while (!active && seconds < 20.0) {
            const auto start = Clock::now();
            // The loop's own delta: the time since the frame before, capped as the main loop caps it.
            const double delta = std::min(std::chrono::duration<double>(start - last).count(), 0.1);
            last = start;
            frame(delta);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            worst = std::max(worst, took);
            seconds += took;
            ++frames;
        }
        total += seconds;

        state.PauseTiming();
        // One failed iteration keeps `shown` false for the whole run. The pointer is tested before
        // its name is read.
        shown = shown && active && flow->current_patchwork_info &&
                flow->current_patchwork_info->patchwork_name == "owl";
        flow->game_active.disconnect(watch);
        // The tree goes first, while the Gui and display it ran with still exist; the Gui then
        // lets go of the display before that is destroyed.
        tree.reset();
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        display.reset();
        state.ResumeTiming();
    }
    if (!shown) state.SkipWithError("the owl's play did not come up");
    state.counters["worst_frame_ms"] = worst * 1000.0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    // With no frames at all, the divisor of 1 avoids a division by zero. 2 s over 120 frames gives
    // 16.7 ms.
    state.counters["mean_frame_ms"] = total * 1000.0 / std::max(frames, 1);
}
BENCHMARK(BM_TitleToPlay)->Name("BM_TitleToPlay/owl")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
