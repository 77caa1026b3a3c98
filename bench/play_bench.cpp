// The play's costs on the owl patchwork (267 images): decoding its images one after another (with the
// engine's decoder and with libpng, to compare), loading its picture from the play's request to textures on
// the GPU, one tap over the whole table, and one frame of a play at the widest zoom with the spotlight
// showing.
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/camera_2d.h"
#include "engine/render/image.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/play/hint.h"
#include "game/play/patchwork_split.h"
#include "game/play/play_camera.h"
#include "game/play/play_services.h"
#include "game/play/split_table.h"
#include "game/resources/patchwork_unlock_info_resource.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "headless_game.h"

namespace {

constexpr const char* EXPANSION = "zandrel";
constexpr const char* OWL = "owl";

// Several benchmarks call this first, and the flag makes the later calls return at once, so the
// content is set up by whichever benchmark runs first.
void use_generated_content() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::Translations::instance().load(PATCHWORK_TEST_CONTENT_DIR);
    eng::Translations::instance().set_locale("en");
}

// The one headless window of the run, so that textures really go to the GPU; null where there is no GL.
eng::Window* window() {
    // The lambda runs on the first call alone. Its result is kept even when it is null, so a
    // failed opening is not tried again and the callers have to check for null.
    static std::unique_ptr<eng::Window> made = [] {
        bench::HeadlessGame::set_driver_environment();
        return bench::HeadlessGame::open_window({1280, 720});
    }();
    return made.get();
}

// The frame's services for a play that nobody watches.
class QuietServices : public game::PlayServices {
  public:
    std::string current_expansion() const override { return EXPANSION; }
    int tutorial_countdown() const override { return 4; }
    bool no_time_limits() const override { return false; }
    bool fast_hints() const override { return false; }
    bool sfx() const override { return false; }
    void achievement_set_progress(const std::string&, int, bool) override {}
    // This and the getters below hand out references to members, so what the game writes through
    // them stays in this object and can be read back.
    game::GameMode& game_mode() override { return mode_; }
    double& game_time_taken() override { return time_; }
    double& game_hint_time() override { return hint_time_; }
    int& game_hints_used() override { return hints_; }
    int& game_mistakes_made() override { return mistakes_; }
    int& game_objects_found() override { return found_; }
    bool& game_win_puzzle() override { return win_; }
    bool game_complete() const override { return false; }
    // A fixed answer, whatever has been unlocked. When the order did not load, order_ is null and
    // so is the result.
    std::shared_ptr<game::PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const override {
        return order_ ? order_->find("goat") : nullptr;
    }
    const game::PatchworkUnlockOrderResource* current_patchwork_unlock_order() const override {
        return order_.get();
    }
    void jump_to_success(const std::string&) override {}
    void jump_to_title(const std::string&) override {}
    void confirm_game_quit(const std::string&) override {}
    void play_sound(const std::string&, float) override {}

    // Public because the benchmarks look up the owl's entry through it. They use it without a null
    // check, so the unlock order has to be in the content.
    std::shared_ptr<game::PatchworkUnlockOrderResource> order_ =
        game::PatchworkUnlockOrderResource::load(EXPANSION);

  private:
    game::GameMode mode_ = game::GameMode::REGULAR;
    double time_ = 0, hint_time_ = 0;
    int hints_ = 0, mistakes_ = 0, found_ = 0;
    bool win_ = false;
};

// Paths in the table's row order. The list is empty when the table does not load, which the
// decoding benchmarks turn into a skip.
std::vector<std::string> owl_files() {
    use_generated_content();
    std::vector<std::string> files;
    const std::string folder = game::SplitTable::folder(EXPANSION, OWL);
    if (auto table = game::SplitTable::load(folder)) {
        for (const auto& row : table->rows)
            files.push_back(eng::content_file(folder + row.f + ".png").string());
    }
    return files;
}

void BM_DecodeSerial(benchmark::State& state) {
    const std::vector<std::string> files = owl_files();
    if (files.empty()) return state.SkipWithError("no owl split table: build the content first");
    for (auto _ : state) {
        for (const std::string& file : files) {
            auto image = eng::Image::load_png(file);
            benchmark::DoNotOptimize(image);
        }
    }
    // Counts images, not passes: 10 iterations over 267 files are 2670 items, so the rate reads as
    // images per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_DecodeSerial)->Name("BM_DecodeSerial/owl")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files through libpng's simplified reader, the other decoder at hand.
void BM_DecodeSerialLibpng(benchmark::State& state) {
    const std::vector<std::string> files = owl_files();
    if (files.empty()) return state.SkipWithError("no owl split table: build the content first");
    // Kept across files and iterations, so its storage grows to the largest image and is then
    // reused; allocation hardly enters the timing.
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        for (const std::string& file : files) {
            png_image png;
            // libpng's simplified reader wants the struct zeroed and its version set before the
            // read begins.
            std::memset(&png, 0, sizeof png);
            png.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_file(&png, file.c_str())) return state.SkipWithError(file.c_str());
            // The format has to be chosen between beginning and finishing the read, since
            // PNG_IMAGE_SIZE depends on it: at four bytes a pixel, a 100 by 50 image needs 20000
            // bytes. The row stride of 0 passed below means rows packed without gaps.
            png.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(png));
            png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_DecodeSerialLibpng)
    ->Name("BM_DecodeSerialLibpng/owl")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The atlas pages of a built picture.
std::set<eng::TextureStorage*> pages_of(const game::PatchworkSplit& split) {
    // A set, because many sprites share one page: 267 sprites on 3 pages give 3 entries. Children
    // that are not sprites, or have no texture, are passed over.
    std::set<eng::TextureStorage*> pages;
    for (const auto& child : split.children()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->texture())
            pages.insert(s->texture()->storage());
    }
    return pages;
}

// Up to engine textures that the renderer draws (and sends to the GPU when it first draws them).
void BM_PatchworkBuild(benchmark::State& state) {
    use_generated_content();
    std::size_t sprites = 0, pages = 0;
    for (auto _ : state) {
        auto split = std::make_unique<game::PatchworkSplit>();
        if (!split->load_patchwork_now(OWL, EXPANSION, 0.9))
            return state.SkipWithError("owl's picture did not build");
        // The clock stands still while the picture is counted and destroyed, so the time is that
        // of building alone. The counts have to be taken before the reset.
        state.PauseTiming();
        sprites = split->sprite_original_positions.size();
        pages = pages_of(*split).size();
        split.reset();
        state.ResumeTiming();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["pages"] = static_cast<double>(pages);
}
// UseRealTime reports wall time, which also covers waiting for work done on other threads; the CPU
// time taken by default is that of the main thread.
BENCHMARK(BM_PatchworkBuild)->Name("BM_PatchworkBuild/owl")->Unit(benchmark::kMillisecond)->UseRealTime();

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a player waits for: from the play's request to the picture drawable, its pages on the GPU, with
// frames going on meanwhile. Reported against one serial decode of the same files, measured here too.
void BM_PatchworkLoad(benchmark::State& state) {
    use_generated_content();
    if (window() == nullptr) return state.SkipWithError("no GL window");
    const std::vector<std::string> files = owl_files();
    // Decoded once before the loop, on this thread, as the yardstick for ratio_to_serial_decode.
    auto serial_start = std::chrono::steady_clock::now();
    for (const std::string& file : files) benchmark::DoNotOptimize(eng::Image::load_png(file));
    const double serial = seconds_since(serial_start);
    double total = 0.0;
    int frames = 0;
    std::size_t sprites = 0;
    for (auto _ : state) {
        // A new tree for each iteration, so each load starts with a new split node; the tree takes
        // the node with it at the end of the iteration.
        eng::SceneTree tree;
        auto* split = tree.root()->add<game::PatchworkSplit>();
        auto start = std::chrono::steady_clock::now();
        auto task = split->load_patchwork(OWL, EXPANSION, 0.9);
        // The load is a coroutine that goes on as the tree is stepped, so without these steps the
        // loop would not end. The steps are counted to tell how many frames a load takes.
        while (!task.done()) {
            tree.step();
            ++frames;
        }
        // Kept apart from the library's own time, which also includes making and destroying the
        // tree; the ratio below is worked out from this total.
        total += seconds_since(start);
        state.PauseTiming();
        sprites = split->sprite_original_positions.size();
        state.ResumeTiming();
    }
    // Holds the last iteration's count; zero means that no picture came out, and figures for it
    // would say nothing.
    if (sprites == 0) return state.SkipWithError("owl's picture did not load");
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["serial_decode_ms"] = serial * 1000.0;
    // Below 1 the load is quicker than decoding the files one by one: a mean of 50 ms against 200
    // ms gives 0.25.
    state.counters["ratio_to_serial_decode"] = mean / serial;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_PatchworkLoad)->Name("BM_PatchworkLoad/owl")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HitTest(benchmark::State& state) {
    use_generated_content();
    QuietServices services;
    game::GroupGameController group;
    // The services go in before the table is asked for, and they are declared before group, so
    // they outlive it.
    group.set_services(&services);
    const auto* data = group.get_patchwork_data(OWL);
    if (data == nullptr) return state.SkipWithError("no owl object table");
    group.current_patchwork_info = services.order_->find(OWL);
    // Every object of the table listed, and a tap that misses them all: the whole table is tested.
    for (std::size_t i = 0; i < data->objects.size(); ++i) {
        // Instances of one object share a name and become one entry. Each name is compared with
        // the one before it alone, so equal names have to be adjacent in the table: A, A, B gives
        // two entries, with ids 0 and 2.
        if (i > 0 && data->objects[i].name == data->objects[i - 1].name) continue;
        game::GroupGameController::ObjectToFind entry;
        entry.id = static_cast<int>(i);
        entry.name = data->objects[i].name;
        entry.count = data->objects[i].count;
        // One flag for each instance, all unfound, so that none is left out as already found.
        entry.found_multi.assign(static_cast<std::size_t>(entry.count), false);
        group.objects_to_find.push_back(std::move(entry));
    }
    const eng::Vec2 nowhere(1e6f, 1e6f);
    for (auto _ : state) benchmark::DoNotOptimize(group.touch_object_detect(nowhere));
    // Counts the table's instances, not the shorter list of entries made from them.
    state.counters["instances"] = static_cast<double>(data->objects.size());
}
BENCHMARK(BM_HitTest)->Name("BM_HitTest/owl")->Unit(benchmark::kMicrosecond);

// Shows the whole picture, as the widest zoom level does.
class WidestView : public game::PlayCamera {
  public:
    // Has to be set before set_patchwork_size() or a conversion is called, since they use it
    // without a check. The tree owns the camera.
    eng::Camera2D* camera = nullptr;
    eng::Vec2 visible{1280, 720};
    void set_patchwork_size(eng::Vec2 size, double) override {
        // The smaller ratio makes the whole picture fit, and the division by 1.1 leaves a margin.
        // For 4000 by 3000 the ratios are 0.32 and 0.24, so the zoom is about 0.218 and the
        // picture stands about 655 high in a view of 720.
        float zoom = std::min(visible.x / size.x, visible.y / size.y) / 1.1f;
        camera->set_zoom({zoom, zoom});
        camera->set_position({0, 0});
    }
    // Refuses each zoom request, so the view stays at the widest level through the benchmark.
    bool zoom_with_delta(double) override { return false; }
    eng::Vec2 screen_to_world(eng::Vec2 s) const override {
        // The inverse of world_to_screen(), with the camera at the middle of the view. With the
        // camera at (0, 0) and a zoom of 0.5, screen point (1280, 720) is world point (1280, 720),
        // and (640, 360) is (0, 0). Using zoom().x for both axes holds because
        // set_patchwork_size() sets them equal.
        return camera->position() + (s - visible * 0.5f) / camera->zoom().x;
    }
    eng::Vec2 world_to_screen(eng::Vec2 w) const override {
        return visible * 0.5f + (w - camera->position()) * camera->zoom().x;
    }
};

void BM_PlayFrame(benchmark::State& state) {
    use_generated_content();
    eng::Window* win = window();
    if (win == nullptr) return state.SkipWithError("no GL window");
    eng::LogCapture quiet;
    QuietServices services;
    eng::SceneTree tree(eng::TreeOptions{true});
    eng::Display display(win);
    display.set_design_viewport({1280, 720});
    WidestView view;
    // The view gets its camera before the scene is built with a pointer to the view, so it is
    // ready when the picture's size is passed on.
    view.camera = tree.root()->add<eng::Camera2D>("CameraMain");
    auto* group = static_cast<game::GroupGameController*>(
        tree.root()->add_child(game::GroupGameScene::build(&services, &view)));
    // The patchwork has to be chosen before its picture is loaded; the || stops at the first
    // failure, so nothing is loaded for a patchwork that was refused.
    if (!group->new_patchwork(services.order_->find(OWL)) || !group->load_patchwork_now()) {
        return state.SkipWithError("owl did not load");
    }
    // Picture, buttons, active game and hint follow one another as separate steps, with tree time
    // run in between, so that these transitions are not part of the timed frames.
    group->show_patchwork();
    tree.run_for(1.1);
    group->show_buttons();
    group->_on_game_active(true);
    group->show_hint();
    tree.run_for(1.0);

    // Taken once the picture is loaded; the set tells the picture's draw commands from the others
    // further down.
    std::set<eng::TextureStorage*> pages = pages_of(*group->patchwork_split);
    eng::SceneDrawer drawer;
    // The first frame sends the pages to the GPU; that is BM_PatchworkUpload's share.
    drawer.draw_frame(tree.root(), win->renderer(), win->pixel_size(), display.visible_size(),
                      display.visible_to_pixels());
    for (auto _ : state) {
        display.begin_frame();
        tree.step();
        drawer.draw_frame(tree.root(), win->renderer(), win->pixel_size(), display.visible_size(),
                          display.visible_to_pixels());
        // Part of the timed frame. The window was opened without vsync, so the swap does not hold
        // the loop to the display's rate.
        win->swap();
    }
    // Fills a batch once more after the timing, just to look at its commands. A command counts as
    // the picture's when its texture is one of the atlas pages: of 8 commands with 3 on pages,
    // picture_draw_calls is 3.
    eng::SpriteBatch batch;
    drawer.fill_window(tree.root(), display.visible_size(), display.visible_to_pixels(), batch);
    int picture_calls = 0;
    for (const auto& command : batch.commands()) picture_calls += pages.count(command.texture) ? 1 : 0;
    state.counters["draw_calls"] = win->renderer().draw_calls();
    state.counters["picture_draw_calls"] = picture_calls;
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_PlayFrame)->Name("BM_PlayFrame/owl")->Unit(benchmark::kMillisecond);

}  // namespace
