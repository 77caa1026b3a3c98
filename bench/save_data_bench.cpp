// Cost of taking in a cloud copy of a full save: parse, check and merge into the live record.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/data/record_json.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "game/services/save_data.h"

namespace {

// The offset sets two otherwise equal records apart: entry 3 has progress 30 with offset 0 and 31
// with offset 1, so the merge meets differing values.
std::shared_ptr<game::SaveDataBase> full_save(int offset) {
    auto record = std::make_shared<game::SaveDataBase>();
    record->init({"zandrel"});
    // The pointer is dereferenced unchecked, which relies on init() having created the entry for
    // this id.
    auto& progress = *record->dictionary_save_data_expansion["zandrel"];
    for (const char* name : {"owl", "watermelon", "goat", "ladybug", "clownfish", "octopus", "whale",
                             "domino", "paintbrush", "platypus", "vulture", "triceratops", "final"}) {
        progress.patchworks_unlocked.push_back(name);
    }
    for (int i = 0; i < 12; ++i) {
        auto entry = std::make_shared<game::AchievementSaveResource>();
        entry->progress = i * 10 + offset;
        progress.achievement_save_dict["achievement_" + std::to_string(i)] = entry;
    }
    return record;
}

void BM_CloudCopyMerge(benchmark::State& state) {
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::Os::set_features_override(std::vector<std::string>{"zandrel"});
    auto live = full_save(0);
    const std::string text = eng::RecordJson::to_text(*full_save(1));
    eng::LogCapture quiet;
    for (auto _ : state) {
        auto incoming = game::SaveData::save_from_cloud_text(text);
        // A null result skips the merge. The live record is kept across iterations, so the first
        // merge meets the original progress and later ones meet what earlier merges left.
        benchmark::DoNotOptimize(incoming && live->merge(*incoming));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    // The override is static state, so it is lifted before other benchmarks in the process run.
    eng::Os::set_features_override(std::nullopt);
}
BENCHMARK(BM_CloudCopyMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
