// From creating the services to the first frame of the title drawn, with the content already generated: the
// records, the save, the game scene, the title collage and the logo, and one frame on the screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/data/scene_library.h"
#include "engine/data/user_data.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"

namespace {

void BM_StartToTitle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::WindowOptions options;
    options.size = {1280, 720};
    options.vsync = false;
    options.resizable = false;
    std::unique_ptr<eng::Window> window = eng::Window::create(options);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    char scratch[] = "/tmp/start_bench_XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::UserData::set_root(scratch);
    eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
    eng::InputMap::global().load_default_actions();
    eng::SceneDrawer drawer;
    bool titled = true;

    for (auto _ : state) {
        state.PauseTiming();
        // A fresh start each time: no save on disk, nothing read yet.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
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
    eng::Os::set_features_override(std::nullopt);
    eng::UserData::set_root({});
    std::filesystem::remove_all(scratch);
}

BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
