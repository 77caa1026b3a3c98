// The puzzle over the title as the game shows it, headless: opening one (the picture's load included) up to
// the first frame of its intro drawn, one frame of play with a piece dragged, and one frame of the final
// puzzle whose render target redraws the collage.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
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
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "headless_game.h"
#include "process_stats.h"

namespace {

// The game on its title, past the start-up, with a window to draw in; `body` runs the measured part.
void with_title(benchmark::State& state,
                const std::function<void(game::GroupPuzzleGameController&, const std::function<void()>& frame,
                                         eng::Renderer& renderer, eng::SceneTree& tree)>& body) {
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
        // Everything declared in this block is destroyed at its end, in reverse order: the tree
        // goes before the display, and both go before the window they were set up for.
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
            // Each frame advances the game by a fixed 1/60 s however long it took to draw, so a
            // given number of frames stands for the same stretch of game time on a slow machine
            // and a fast one.
            tree.step(1.0 / 60.0);
            drawer.draw_frame(tree.root(), window->renderer(), window->pixel_size(), display.visible_size(),
                              display.visible_to_pixels());
            window->swap();
            // Waits for the drawing to complete inside the frame, so its cost falls on the frame
            // that asked for it and not on a later one.
            window->renderer().finish();
        };
        // 300 frames, five seconds of game time, run before the body is called and so stay out of
        // its measurements.
        for (int i = 0; i < 5 * 60; ++i) frame();
        auto* puzzle = dynamic_cast<game::GroupPuzzleGameController*>(
            game::FlowController::get()->group_puzzle_game.get());
        // The cast gives null for a missing node as well as for one of another type. The error is
        // reported without returning, so the Gui and texture clean-up below still runs.
        if (puzzle == nullptr) {
            state.SkipWithError("no puzzle group in the game scene");
        } else {
            body(*puzzle, frame, window->renderer(), tree);
        }
        // The Gui is global and was told to follow this block's display, so it has to let go
        // before the display is destroyed.
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }
    // The cached textures are dropped after the tree that drew with them is gone but while the
    // window still exists.
    eng::TextureCache::clear();
}

// Steps frames until the puzzle reports that it is playing, for 240 frames at most so that the
// wait always ends, then runs 60 more. All of it happens before the caller starts measuring.
void open_and_play(game::GroupPuzzleGameController& puzzle, const std::function<void()>& frame,
                   const std::string& name, int pieces) {
    puzzle.show_group(name, pieces, true);
    for (int i = 0; i < 4 * 60 && !puzzle.playing; ++i) frame();
    for (int i = 0; i < 60; ++i) frame();
}

void BM_PuzzleOpen(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    with_title(state, [&](game::GroupPuzzleGameController& puzzle, const std::function<void()>& frame,
                          eng::Renderer&, eng::SceneTree&) {
        double decode_seconds = 0.0;
        for (auto _ : state) {
            // The picture's decode on its own, outside the measured time: how much of an opening it is.
            const auto decode = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                eng::TextureCache::load_uncached("assets/patchworks/zandrel/jigsaw_goat.png"));
            decode_seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - decode).count();
            const auto start = std::chrono::steady_clock::now();
            // The measured span is this call and the one frame after it. The decode above and the
            // closing below lie outside the two clock readings.
            puzzle.show_group("goat", pieces, true);
            frame();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            puzzle.hide_group();
            // 70 frames are about 1.17 s of game time, given to the closing before the next
            // iteration opens the puzzle again.
            for (int i = 0; i < 70; ++i) frame();
        }
        // The mean over the iterations: 0.5 s of decoding in 10 openings gives 50 ms.
        state.counters["decode_ms"] = decode_seconds * 1000.0 / static_cast<double>(state.iterations());
    });
}
// With manual time the library counts just what SetIterationTime was given, so the decode and the
// closing frames do not enter the result.
BENCHMARK(BM_PuzzleOpen)->Arg(9)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseManualTime();

// Draw calls of one frame with the pieces shown and with them hidden: what the pieces themselves cost.
int piece_draw_calls(game::GroupPuzzleGameController& puzzle, const std::function<void()>& frame,
                     eng::Renderer& renderer) {
    // A frame is drawn before each reading, so the two counts differ by the pieces: 90 calls with
    // them and 26 without would give 64. The game moves on by two frames meanwhile.
    frame();
    const int with = renderer.draw_calls();
    for (game::PuzzleGamePiece* p : puzzle.puzzle_game_pieces) p->hide();
    frame();
    const int without = renderer.draw_calls();
    // Shows the pieces again, since the caller goes on to measure frames that should contain them.
    for (game::PuzzleGamePiece* p : puzzle.puzzle_game_pieces) p->show();
    return with - without;
}

void BM_PuzzleFrame(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    with_title(state, [&](game::GroupPuzzleGameController& puzzle, const std::function<void()>& frame,
                          eng::Renderer& renderer, eng::SceneTree&) {
        open_and_play(puzzle, frame, "goat", pieces);
        // The index is half the piece count, 32 for the 64 pieces registered below.
        puzzle.screenshot_show_piece_grabbed(pieces / 2, eng::Vec2(40.0f, 30.0f), false);
        game::PuzzleGamePiece* dragged = puzzle.current_puzzle_piece;
        frame();
        const int piece_calls = piece_draw_calls(puzzle, frame, renderer);
        float offset = 0.0f;
        // Read after the opening, the grab and the draw call count, so that main_ms covers the
        // loop alone.
        const double main_start = bench::thread_cpu_seconds();
        for (auto _ : state) {
            // Runs 3, 6, 9 and so on up to 201, which is past 200 and so goes back to 0; the cycle
            // repeats every 68 frames. The piece thus gets a new position in each frame.
            offset = offset > 200.0f ? 0.0f : offset + 3.0f;
            if (dragged) dragged->drag(eng::Vec2(offset, offset * 0.5f));
            frame();
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["main_ms"] = (bench::thread_cpu_seconds() - main_start) * 1000.0 / iterations;
        // Read after the loop, so it describes the last frame drawn, while piece_draw_calls was
        // taken before the loop began.
        state.counters["draw_calls"] = renderer.draw_calls();
        state.counters["piece_draw_calls"] = piece_calls;
    });
}
// Wall time is used because the frame also waits for drawing done outside this thread, which the
// thread's own CPU time would miss.
BENCHMARK(BM_PuzzleFrame)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FinalPuzzleFrame(benchmark::State& state) {
    with_title(state, [&](game::GroupPuzzleGameController& puzzle, const std::function<void()>& frame,
                          eng::Renderer& renderer, eng::SceneTree&) {
        open_and_play(puzzle, frame, "final", 64);
        const double main_start = bench::thread_cpu_seconds();
        // The process clock also counts the other threads: 6 ms here against 4 ms in main_ms would
        // leave 2 ms of work per frame done off the main thread.
        const double process_start = bench::process_cpu_seconds();
        for (auto _ : state) frame();
        const double iterations = static_cast<double>(state.iterations());
        state.counters["main_ms"] = (bench::thread_cpu_seconds() - main_start) * 1000.0 / iterations;
        state.counters["process_cpu_ms"] =
            (bench::process_cpu_seconds() - process_start) * 1000.0 / iterations;
        state.counters["draw_calls"] = renderer.draw_calls();
    });
}
BENCHMARK(BM_FinalPuzzleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
