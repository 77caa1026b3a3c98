// One frame of the title with its collage turning, drawn and waited for until the driver has finished it:
// what a frame of the title costs the main thread and the whole process (the GL driver's threads too).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/project_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "headless_game.h"
#include "process_stats.h"

namespace {

void BM_TitleFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    if (!game.ok()) return state.SkipWithError("no scratch folder");
    eng::WindowOptions options;
    const auto& settings = eng::ProjectSettings::current();
    options.size = {settings.window_override_width, settings.window_override_height};
    options.vsync = false;
    options.resizable = false;
    std::unique_ptr<eng::Window> window = eng::Window::create(options);
    if (!window) return state.SkipWithError("no GL window");
    eng::LogCapture quiet;
    {
        eng::Display display(window.get());
        display.set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
        eng::SceneTree tree(eng::TreeOptions{.manual_clock = true});
        eng::InputMap::global().load_default_actions();
        eng::Gui::global().follow_display(display);
        game::setup_game(tree, game::GameScene::setup());
        tree.mark_ready();
        eng::SceneDrawer drawer;
        auto frame = [&] {
            display.begin_frame();
            tree.step(1.0 / 60.0);
            drawer.draw_frame(tree.root(), window->renderer(), window->pixel_size(), display.visible_size(),
                              display.visible_to_pixels());
            window->swap();
        };
        // Past the start-up's zoom and fades: the title as it stands, turning.
        for (int i = 0; i < 5 * 60; ++i) frame();
        window->renderer().finish();

        double main_start = bench::thread_cpu_seconds();
        double process_start = bench::process_cpu_seconds();
        for (auto _ : state) {
            frame();
            window->renderer().finish();
        }
        double iterations = static_cast<double>(state.iterations());
        state.counters["main_ms"] = (bench::thread_cpu_seconds() - main_start) * 1000.0 / iterations;
        state.counters["process_cpu_ms"] =
            (bench::process_cpu_seconds() - process_start) * 1000.0 / iterations;
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }
    eng::TextureCache::clear();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
