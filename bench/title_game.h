// The real game on its title, past the start-up's zoom and fades, drawing into a window of the project's
// size: the starting point of the benchmarks of the title and of what opens from it.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace eng {
class Renderer;
class SceneTree;
}  // namespace eng

namespace bench {

// One frame: the tree's step, drawn, shown and waited for until the driver has finished it.
using Frame = std::function<void()>;

// Runs `body` (the measured part) on the title; skips the benchmark with the reason when the game cannot run.
void with_title_game(
    benchmark::State& state,
    const std::function<void(const Frame& frame, eng::Renderer& renderer, eng::SceneTree& tree)>& body);

}  // namespace bench
