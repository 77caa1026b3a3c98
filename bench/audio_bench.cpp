// Cost of loading the generated sounds: an effect decoded whole, a music track opened for streaming.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/audio_stream.h"

namespace {

const std::string kRoot = PATCHWORK_TEST_CONTENT_DIR;

void BM_LoadEffectWhole(benchmark::State& state) {
    for (auto _ : state) {
        auto stream = eng::AudioStream::load(kRoot + "/assets/sounds/crash.ogg");
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_LoadEffectWhole)->Unit(benchmark::kMillisecond);

void BM_OpenMusicStream(benchmark::State& state) {
    for (auto _ : state) {
        auto stream = eng::AudioStream::load(kRoot + "/assets/music/zandrel/theme_music_1.ogg");
        auto decoder = stream->open_decoder();
        benchmark::DoNotOptimize(decoder);
    }
}
BENCHMARK(BM_OpenMusicStream)->Unit(benchmark::kMillisecond);

}  // namespace
