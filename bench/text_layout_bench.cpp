// Shaping and laying out labels: the cost of building a screen's worth of text, and of laying it out again
// when only the width changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/v_box_container.h"
#include "tests/support/font_chain.h"

namespace {

const char* const TEXTS[] = {
    "Play",       "Options", "Играть",    "Настройки", "العب الآن",         "القطع: 12 من 30", "あそぶ",
    "設定を開く", "플레이",  "게임 설정", "开始游戏",  "Objects found: 17", "Time taken 3:05", "Keep playing",
    "Языки",      "اللغات",  "言語",      "언어",
};
constexpr int LABELS = 1000;

std::shared_ptr<eng::Font> chain_font() { return test_support::font_chain(); }

// 1,000 fresh layouts: every label shaped from nothing.
void BM_ShapeAndLayOut1000Labels(benchmark::State& state) {
    auto font = chain_font();
    for (auto _ : state) {
        std::vector<eng::TextLayout> layouts(LABELS);
        float total = 0.0f;
        for (int i = 0; i < LABELS; ++i) {
            eng::TextLayout& l = layouts[i];
            l.set_font(font);
            l.set_font_size(28);
            l.set_text(std::string(TEXTS[i % std::size(TEXTS)]) + " " + std::to_string(i));
            total += l.size().y;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * LABELS);
}
BENCHMARK(BM_ShapeAndLayOut1000Labels)->Unit(benchmark::kMillisecond);

// The same labels wrapped again at a new width: shaping is kept, lines are broken and shaped afresh.
void BM_Rewrap1000Labels(benchmark::State& state) {
    auto font = chain_font();
    std::vector<eng::TextLayout> layouts(LABELS);
    for (int i = 0; i < LABELS; ++i) {
        layouts[i].set_font(font);
        layouts[i].set_font_size(28);
        layouts[i].set_text(std::string(TEXTS[i % std::size(TEXTS)]) + " and a few more words " +
                            std::to_string(i));
        layouts[i].size();
    }
    float width = 120.0f;
    for (auto _ : state) {
        width = width == 120.0f ? 200.0f : 120.0f;
        float total = 0.0f;
        for (auto& l : layouts) {
            l.set_wrap_width(width);
            total += l.size().y;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * LABELS);
}
BENCHMARK(BM_Rewrap1000Labels)->Unit(benchmark::kMillisecond);

// 1,000 Label controls in a column under the game's theme, from creation to a settled layout.
void BM_ThousandLabelControlsLaidOut(benchmark::State& state) {
    std::string content = PATCHWORK_TEST_CONTENT_DIR;
    auto theme = eng::Theme::load(content + "/theme/theme_quillmere", content);
    for (auto _ : state) {
        eng::SceneTree tree(eng::TreeOptions{true});
        eng::Gui::global().reset();
        auto* layer = tree.root()->add<eng::CanvasLayer>("UI");
        auto* column = layer->add<eng::VBoxContainer>("Column");
        column->set_theme(theme);
        for (int i = 0; i < LABELS; ++i) {
            column->add<eng::Label>("L" + std::to_string(i),
                                    std::string(TEXTS[i % std::size(TEXTS)]) + " " + std::to_string(i));
        }
        eng::Gui::global().flush_layout();
        benchmark::DoNotOptimize(column->size());
    }
    eng::Gui::global().reset();
    state.SetItemsProcessed(state.iterations() * LABELS);
}
BENCHMARK(BM_ThousandLabelControlsLaidOut)->Unit(benchmark::kMillisecond);

}  // namespace
