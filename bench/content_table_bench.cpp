// Parsing cost of patchwork-sized content tables and of a save-sized record text.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/data/content_table.h"
#include "engine/data/content_table_writer.h"

namespace {

// An object table of the largest size in the content: 267 rows of maps.
std::string object_table_text(int rows) {
    eng::Json objects = eng::Json::array();
    eng::Json singles = eng::Json::array();
    for (int i = 0; i < rows; ++i) {
        std::string name = fmt::format("OBJECT NUMBER {}", i);
        singles.push_back(name);
        // Row 123 gets s = g12-03, from 123 / 10 and 123 % 10, and the bb points (-1877, -877) and
        // (369, 246), so the rows differ in their names and numbers.
        objects.push_back(
            {{"n", name},
             {"bb", eng::Json::array({{{"x", -2000 + i}, {"y", -1000 + i}}, {{"x", i * 3}, {"y", i * 2}}})},
             {"s", fmt::format("g{}-{:02}", i / 10, i % 10)}});
    }
    eng::ContentTableWriter writer;
    writer.add("SINGLES", "list", singles);
    writer.add("MULTIPLES", "list", eng::Json::array());
    writer.add("SPRITE_SCALE_FACTOR", "real", 1.2);
    writer.add_rows("OBJECTS", "list", objects);
    return writer.text();
}

void BM_ParseObjectTable(benchmark::State& state) {
    // Built once, outside the timed loop, so that the writer's work does not count as parsing.
    std::string text = object_table_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto table = eng::ContentTable::parse(text, "bench");
        benchmark::DoNotOptimize(table);
    }
    // Bytes over the whole run, from which the library works out a rate: 100 iterations on a text
    // of 40000 bytes make 4000000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseObjectTable)->Arg(267)->Unit(benchmark::kMicrosecond);

}  // namespace
