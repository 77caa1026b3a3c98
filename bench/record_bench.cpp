// Reading and writing a record of the size of a full save: every expansion's progress and achievements.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/data/record_base.h"
#include "engine/data/record_json.h"

namespace {

// The innermost record. describe() pairs a text name with a member pointer, which lets generic
// code reach the fields without knowing the class; a field added here needs its line there too.
class BenchEntry : public eng::RecordBase<BenchEntry> {
  public:
    static constexpr std::string_view TYPE = "BenchEntry";
    static std::vector<eng::RecordField> describe() {
        return {eng::field("progress", &BenchEntry::progress),
                eng::field("reported_final", &BenchEntry::reported_final)};
    }
    int progress = 0;
    bool reported_final = false;
};

class BenchExpansion : public eng::RecordBase<BenchExpansion> {
  public:
    static constexpr std::string_view TYPE = "BenchExpansion";
    static std::vector<eng::RecordField> describe() {
        return {eng::field("id_expansion", &BenchExpansion::id_expansion),
                eng::field("puzzle_pieces", &BenchExpansion::puzzle_pieces),
                eng::field("patchworks_unlocked", &BenchExpansion::patchworks_unlocked),
                eng::field("achievement_save_dict", &BenchExpansion::achievement_save_dict)};
    }
    std::string id_expansion;
    int puzzle_pieces = 0;
    std::vector<std::string> patchworks_unlocked;
    // Holds entries by shared pointer, so a value can be absent as well as present; full_save()
    // fills each key it adds.
    eng::OrderedMap<std::shared_ptr<BenchEntry>> achievement_save_dict;
};

class BenchSave : public eng::RecordBase<BenchSave> {
  public:
    static constexpr std::string_view TYPE = "BenchSave";
    static std::vector<eng::RecordField> describe() {
        return {eng::field("data_version", &BenchSave::data_version),
                eng::field("total_time_played", &BenchSave::total_time_played),
                eng::field("expansions", &BenchSave::expansions)};
    }
    std::string data_version = "3";
    double total_time_played = 0;
    // Third level of nesting: save, expansion, achievement entry. Writing and reading the save
    // therefore walks all three classes.
    eng::OrderedMap<std::shared_ptr<BenchExpansion>> expansions;
};

// Builds the same record on each call: two expansions with 13 patchwork names and 12 achievements
// each, so 26 names and 24 entries in all.
std::shared_ptr<BenchSave> full_save() {
    auto save = std::make_shared<BenchSave>();
    save->total_time_played = 123456.75;
    for (const char* id : {"zandrel", "bormish"}) {
        auto expansion = std::make_shared<BenchExpansion>();
        expansion->id_expansion = id;
        expansion->puzzle_pieces = 42;
        for (int i = 0; i < 13; ++i) expansion->patchworks_unlocked.push_back(fmt::format("patchwork{}", i));
        for (int i = 0; i < 12; ++i) {
            auto entry = std::make_shared<BenchEntry>();
            // Progress runs from 0 to 1100, which varies the number of digits in the text;
            // reported_final keeps its default of false.
            entry->progress = i * 100;
            expansion->achievement_save_dict[fmt::format("achievement_{}", i)] = entry;
        }
        save->expansions[id] = expansion;
    }
    return save;
}

void BM_WriteSaveRecord(benchmark::State& state) {
    // Built once ahead of the loop, so that the timing covers the conversion to text and not the
    // building.
    auto save = full_save();
    for (auto _ : state) benchmark::DoNotOptimize(eng::RecordJson::to_text(*save));
}
BENCHMARK(BM_WriteSaveRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveRecord(benchmark::State& state) {
    // The text is made before timing starts and each iteration parses the same string.
    std::string text = eng::RecordJson::to_text(*full_save());
    for (auto _ : state) benchmark::DoNotOptimize(eng::RecordJson::from_text(text, "bench"));
    // Total bytes parsed, from which the library derives a rate: a 5,000 byte text read 1,000
    // times counts as 5,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
