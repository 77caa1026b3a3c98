// From creating the services to the first frame of the title drawn, with the content already generated: the
// records, the save, the game scene, the title collage and the logo, and one frame on the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/project_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"
#include "headless_game.h"

namespace {

void BM_StartToTitle(benchmark::State& state) {
    bench::HeadlessGame game;
    if (!game.ok()) return state.SkipWithError("no scratch folder");
    std::unique_ptr<eng::Window> window = bench::HeadlessGame::open_window({1280, 720});
    if (!window) return state.SkipWithError("no window");
    eng::InputMap::global().load_default_actions();
    eng::SceneDrawer drawer;
    bool titled = true;

    for (auto _ : state) {
        state.PauseTiming();
        game.start_afresh();
        auto display = std::make_unique<eng::Display>(window.get());
        auto tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true});
        state.ResumeTiming();

        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        display->set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display->begin_frame();
        eng::Gui::global().follow_display(*display);
        game::setup_game(*tree, game::GameScene::setup());
        // The first frame presents the saved expansion and opens the title.
        tree->step(1.0 / 60.0);
        drawer.draw_frame(tree->root(), window->renderer(), window->pixel_size(), display->visible_size(),
                          display->visible_to_pixels());
        window->swap();

        state.PauseTiming();
        auto* title =
            dynamic_cast<game::GroupTitleController*>(game::FlowController::get()->group_title.get());
        titled = titled && title && title->title_background() && title->title_background()->texture();
        tree.reset();
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        display.reset();
        state.ResumeTiming();
    }
    if (!titled) state.SkipWithError("the title did not come up");
}

BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
