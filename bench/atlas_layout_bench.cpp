// Packing a patchwork's images on atlas pages, as a play does on the main thread when it opens, for each of
// the expansion's patchworks; the counters say how much of the pages the images fill.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/content_root.h"
#include "engine/render/atlas_layout.h"
#include "engine/render/image.h"
#include "game/play/split_table.h"

namespace {

constexpr const char* EXPANSION = "zandrel";
constexpr const char* PATCHWORKS[] = {"clownfish",   "domino",  "goat",       "ladybug",
                                      "octopus",     "owl",     "paintbrush", "platypus",
                                      "triceratops", "vulture", "watermelon", "whale"};

// The sizes of a patchwork's images in drawing order, read from their PNG headers.
std::vector<eng::Vec2i> image_sizes(const std::string& patchwork) {
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    const std::string folder = game::SplitTable::folder(EXPANSION, patchwork);
    std::vector<eng::Vec2i> sizes;
    auto table = game::SplitTable::load(folder);
    if (!table) return sizes;
    for (const auto& row : table->rows) {
        std::string error;
        auto bytes = eng::Image::read_file(eng::content_file(folder + row.f + ".png").string(), error);
        auto size = bytes ? eng::Image::png_size(*bytes) : std::nullopt;
        sizes.push_back(size.value_or(eng::Vec2i(0)));
    }
    return sizes;
}

void BM_AtlasPack(benchmark::State& state, const std::string& patchwork) {
    const std::vector<eng::Vec2i> sizes = image_sizes(patchwork);
    if (sizes.empty()) {
        state.SkipWithError("no split table");
        return;
    }
    std::vector<eng::Vec2i> pages;
    for (auto _ : state) {
        auto placed = eng::AtlasLayout::pack(sizes, pages);
        benchmark::DoNotOptimize(placed.data());
    }
    double images = 0, pixels = 0;
    for (eng::Vec2i s : sizes) images += double(s.x) * s.y;
    for (eng::Vec2i p : pages) pixels += double(p.x) * p.y;
    state.counters["images"] = static_cast<double>(sizes.size());
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["page_mpx"] = pixels / 1e6;
    state.counters["fill_pct"] = pixels > 0 ? 100.0 * images / pixels : 0.0;
}

[[maybe_unused]] const bool registered = [] {
    for (const char* patchwork : PATCHWORKS)
        benchmark::RegisterBenchmark(("BM_AtlasPack/" + std::string(patchwork)).c_str(), BM_AtlasPack,
                                     std::string(patchwork))
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
