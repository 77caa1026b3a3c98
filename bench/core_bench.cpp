// Frame cost of the core's schedulers: many running tweens, many tasks resumed each frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

namespace {

void BM_TweenUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* node = tree.root()->add<eng::Node2D>("N");
    std::vector<float> values(static_cast<size_t>(count));
    std::vector<eng::TweenRef> tweens;
    for (int i = 0; i < count; ++i) {
        auto tw = node->create_tween();
        // The tween keeps this pointer, so values is sized once and must not grow afterwards; a
        // reallocation would leave the pointers dangling.
        float* v = &values[static_cast<size_t>(i)];
        // The length of 1e9 keeps the tweens running through the benchmark: at 1/60 a step they
        // would need 60 billion steps to end.
        tw->tween_method<float>([v](const float& x) { *v = x; }, 0.0f, 1.0f, 1e9).set_trans(eng::Trans::SINE);
        tweens.push_back(tw);
    }
    for (auto _ : state) {
        tree.step(1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(10000);

struct Looper : eng::Node {
    using Node::Node;
    long resumes = 0;
    // Suspends again after each resume and never completes, so the number of waiting tasks stays
    // the same from step to step.
    eng::Task loop() {
        for (;;) {
            co_await eng::next_frame();
            ++resumes;
        }
    }
};

void BM_TaskResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* node = tree.root()->add<Looper>("L");
    // Declared after the tree and so destroyed before it: the coroutines write to the node's
    // resumes, and the node lives in the tree.
    std::vector<eng::Task> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(node->loop());
    for (auto _ : state) tree.step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TaskResume)->Arg(10000);

}  // namespace
