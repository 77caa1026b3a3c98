// One frame of the play camera's work with two fingers down and moving: their drag events, then the
// frame update (fingers, anchor, pinch, drag track, springs). `allocs` is allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "game/play/camera_main.h"
#include "game/services/resolution_monitor.h"
#include "tests/game/play/camera_main_allocation_counter.h"

namespace {

void BM_CameraFrame(benchmark::State& state) {
    constexpr double FRAME = 1.0 / 60.0;
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::Display display{nullptr, {1280, 720}};
    display.begin_frame();
    eng::InputMap::global().load_default_actions();
    eng::InputMap::global().attach(tree);
    tree.root()->add<game::ResolutionMonitor>();
    auto* camera = tree.root()->add<game::CameraMain>();
    tree.step(FRAME);
    camera->set_patchwork_size({4000, 3000}, 1.0);
    camera->_set_orthographic_size(2.0);
    camera->_on_game_active(true);

    eng::InputEventScreenTouch press;
    press.pressed = true;
    for (int index : {0, 1}) {
        press.index = index;
        press.position = {540.0f + 200.0f * index, 360.0f};
        camera->_unhandled_input(press);
    }
    camera->_process(FRAME);

    eng::InputEventScreenDrag drag;
    float phase = 0.0f;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = camera_alloc::allocations();
        eng::clock::advance(FRAME);
        // The fingers circle and breathe apart and together, so the camera drags and pinches every frame.
        phase += 0.05f;
        const float spread = 100.0f + 40.0f * std::sin(phase);
        const eng::Vec2 middle(640.0f + 30.0f * std::cos(phase), 360.0f + 30.0f * std::sin(phase));
        for (int index : {0, 1}) {
            drag.index = index;
            drag.position = middle + eng::Vec2(index == 0 ? -spread : spread, 0.0f);
            drag.handled = false;
            camera->_unhandled_input(drag);
        }
        camera->_process(FRAME);
        allocations += camera_alloc::allocations() - before;
        benchmark::DoNotOptimize(camera->position());
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    eng::InputMap::global().detach();
}
BENCHMARK(BM_CameraFrame);

}  // namespace
