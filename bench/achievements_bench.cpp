// The achievements list rebuilt for an expansion, as a switch of expansion does it while the list is open:
// twelve new rows set up from the table and the save, then the first frame that lays them out, shapes their
// texts and draws them, waited for until the driver has finished it.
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
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/menus/group_achievements_controller.h"
#include "headless_game.h"
#include "process_stats.h"

namespace {

void BM_AchievementsRebuild(benchmark::State& state) {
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
        for (int i = 0; i < 5 * 60; ++i) frame();
        game::FlowController* flow = game::FlowController::get();
        auto* list =
            flow ? dynamic_cast<game::GroupAchievementsController*>(flow->group_achievements.get()) : nullptr;
        if (list == nullptr) return state.SkipWithError("no achievements list");
        flow->jump_to_achievements("GroupTitle");
        for (int i = 0; i < 60; ++i) frame();
        window->renderer().finish();

        // The frame alone, for what the rebuild adds to it.
        double main_start = bench::thread_cpu_seconds();
        for (int i = 0; i < 20; ++i) {
            frame();
            window->renderer().finish();
        }
        const double frame_main_ms = (bench::thread_cpu_seconds() - main_start) * 1000.0 / 20;

        main_start = bench::thread_cpu_seconds();
        for (auto _ : state) {
            list->switched_expansion();
            frame();
            window->renderer().finish();
        }
        const double main_ms = (bench::thread_cpu_seconds() - main_start) * 1000.0 / state.iterations();
        state.counters["main_ms"] = main_ms;
        state.counters["rebuild_main_ms"] = main_ms - frame_main_ms;
        state.counters["rows"] = static_cast<double>(list->achievements.size());
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }
    eng::TextureCache::clear();
}
BENCHMARK(BM_AchievementsRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
