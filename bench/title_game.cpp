/*
 * Sets up the game around a window, display, scene tree and drawer, runs the title until it has
 * settled, then lends the caller a closure that produces one finished frame. In that closure the
 * display begins the frame, the tree steps by a fixed 1/60 s, the drawer paints it, and the window
 * swaps and waits. Tree, display and drawer live in an inner scope, so they are gone before the
 * texture cache is cleared, while the window outlives them.
 */
#include "title_game.h"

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

namespace bench {

void with_title_game(
    benchmark::State& state,
    const std::function<void(const Frame& frame, eng::Renderer& renderer, eng::SceneTree& tree)>& body) {
    HeadlessGame game;
    if (!game.ok()) return state.SkipWithError("no scratch folder");
    const auto& settings = eng::ProjectSettings::current();
    std::unique_ptr<eng::Window> window =
        HeadlessGame::open_window({settings.window_override_width, settings.window_override_height});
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
        // Captures locals by reference, so `body` must not keep a copy of it past its own return.
        Frame frame = [&] {
            display.begin_frame();
            tree.step(1.0 / 60.0);
            drawer.draw_frame(tree.root(), window->renderer(), window->pixel_size(), display.visible_size(),
                              display.visible_to_pixels());
            window->swap();
            // Without this wait the driver could still be working on the frame, and its cost would
            // land in a later one.
            window->renderer().finish();
        };
        // Past the start-up's zoom and fades: the title as it stands, turning.
        for (int i = 0; i < 5 * 60; ++i) frame();
        body(frame, window->renderer(), tree);
        // The global Gui follows `display`, a local of this block, so it has to let go before the
        // block ends.
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }
    eng::TextureCache::clear();
}

}  // namespace bench
