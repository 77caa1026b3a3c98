// The game's main road, headless with a fixed seed: start, the title intro, Play, a whole play of a real
// patchwork found by taps, the success screen, OK, the next play, back to the title, and the save on disk.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/scene_library.h"
#include "engine/data/user_data.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/game_scene.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"
#include "game/success/group_puzzle_count_controller.h"
#include "game/success/group_success_controller.h"
#include "game/title/button_play_vbox.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::Vec2;

constexpr double FRAME = 1.0 / 60.0;

class MainRoadScreen : public testing::Test {
  protected:
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args({});
        eng::RandomSource::global().seed(20261231);
        eng::InputMap::global().load_default_actions();
        ASSERT_TRUE(screen_.ok());
        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        display_->set_design_viewport(Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display_->begin_frame();
        eng::Gui::global().follow_display(*display_);
        game::setup_game(tree_, game::GameScene::setup());
        flow_ = game::FlowController::get();
        ASSERT_NE(flow_, nullptr);
    }
    void TearDown() override {
        tree_.root()->remove_child(tree_.root()->child(0));
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
        eng::Os::set_features_override(std::nullopt);
        eng::UserData::set_root({});
    }

    void step() {
        display_->begin_frame();
        tree_.step(FRAME);
    }
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / FRAME); i < n; ++i) step();
    }
    bool run_until(const std::function<bool()>& done, double max_seconds) {
        for (long i = 0, n = std::lround(max_seconds / FRAME); i < n; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    eng::Image frame(const std::string& name) { return screen_.draw(tree_, name); }

    // A pointer press and release over the middle of a control, as a player clicks it.
    void click(const eng::Control& control) {
        const Vec2 at = control.global_rect().center();
        auto move = std::make_unique<eng::InputEventMouseMotion>();
        move->position = at;
        tree_.push_input(std::move(move));
        step();
        for (bool pressed : {true, false}) {
            auto button = std::make_unique<eng::InputEventMouseButton>();
            button->position = at;
            button->pressed = pressed;
            tree_.push_input(std::move(button));
            step();
        }
    }
    // A short touch at a point of the visible area.
    void tap(Vec2 at) {
        for (bool pressed : {true, false}) {
            auto touch = std::make_unique<eng::InputEventScreenTouch>();
            touch->position = at;
            touch->pressed = pressed;
            tree_.push_input(std::move(touch));
            step();
            step();
        }
    }

    game::GroupTitleController* title() {
        return dynamic_cast<game::GroupTitleController*>(flow_->group_title.get());
    }
    game::GroupGameController* play() {
        return dynamic_cast<game::GroupGameController*>(flow_->group_game.get());
    }
    game::GroupSuccessController* success() {
        return dynamic_cast<game::GroupSuccessController*>(flow_->group_success.get());
    }
    game::CameraMain* camera() { return dynamic_cast<game::CameraMain*>(flow_->camera_main.get()); }
    game::SaveDataExpansion& progress() { return *game::SaveData::get()->data->get_expansion(); }
    bool title_ready() {
        return title()->button_play->is_visible_in_tree() && title()->logo->modulate().a == 1.0f;
    }

    // Taps every object of the play where the camera shows it; the play ends with the last.
    int find_everything() {
        int taps = 0;
        while (!play()->are_all_objects_found() && taps < 200) {
            const Vec2 world = play()->get_next_object_world_position();
            tap(camera()->world_to_screen(world));
            ++taps;
            run(1.05);  // taps are locked for a second after each
        }
        return taps;
    }

    // The window outlives the tree, whose sprites hold textures.
    test_support::ScreenWindow screen_{{1280, 720}, eng::Color::hex(0x000000ff)};
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    test::TempFolder user_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::FlowController* flow_ = nullptr;
};

TEST_F(MainRoadScreen, StartTitlePlaySuccessNextPlayAndBackToTheTitle) {
    eng::LogCapture log(false);

    // The start-up intro: the logo at 3.3 s, the buttons at about 4.3 s.
    run(4.0);
    EXPECT_FALSE(title()->button_play->is_visible_in_tree());
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 2.0));
    run(0.5);
    ASSERT_TRUE(title()->title_background());
    EXPECT_NEAR(camera()->_get_orthographic_size(), game::CameraMain::TITLE_ORTHO, 1e-6);
    EXPECT_EQ(title()->button_play_vbox->label_big->text(), "Play");
    EXPECT_EQ(title()->button_play_vbox->label_small->text(), "329 more puzzle pieces")
        << "every cost of the order";
    auto* counter = dynamic_cast<game::GroupPuzzleCountController*>(flow_->group_puzzle_count.get());
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->is_visible());
    EXPECT_EQ(counter->puzzle_count_text->text(), "0/4");
    frame("title_after_intro");

    // Play: the logo fades, then the collage slides to the chosen patchwork's title object for 2 s.
    click(*title()->button_play);
    run(0.5 + 1.0);
    ASSERT_TRUE(flow_->current_patchwork_info);
    const std::string first = flow_->current_patchwork_info->patchwork_name;
    EXPECT_NE(title()->title_background()->current_title_object(), nullptr);
    frame("title_slide_half_way");

    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 6.0));
    run(0.5);
    EXPECT_FALSE(title()->is_visible());
    EXPECT_FALSE(play()->objects_to_find.empty());
    frame("play_just_started");

    // The whole play by taps at the objects' boxes.
    const int taps = find_everything();
    EXPECT_TRUE(play()->are_all_objects_found()) << first << " after " << taps << " taps";
    EXPECT_FALSE(play()->game_active);
    EXPECT_EQ(progress().game_mistakes_made, 0);
    const int found = progress().game_objects_found;
    EXPECT_EQ(found, taps);

    // The success screen: the tutorial makes this first play win a piece.
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 12.0));
    run(0.3);
    EXPECT_TRUE(progress().game_win_puzzle);
    EXPECT_EQ(progress().puzzle_pieces, 1);
    EXPECT_EQ(game::SaveData::get()->data->tutorial_countdown, 3);
    frame("success_piece_won");

    // OK: the piece flies into the counter, which counts it, and the next play opens on another patchwork.
    click(*success()->button_ok);
    run(0.65);
    EXPECT_EQ(counter->puzzle_count_text->text(), "1/4");
    frame("piece_counter");
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 14.0));
    const std::string second = flow_->current_patchwork_info->patchwork_name;
    EXPECT_NE(second, first) << "the next play is never the one just played";
    EXPECT_EQ(progress().game_objects_found, 0);
    frame("play_next_started");

    // Back with the pointer before any find: straight to the title.
    run(0.5);
    click(*play()->button_back);
    EXPECT_FALSE(play()->game_active);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    EXPECT_EQ(title()->title_background()->current_title_object(), nullptr);
    EXPECT_EQ(title()->title_background()->scale(), Vec2(22.0f));
    EXPECT_TRUE(title()->title_background()->rotate_enabled);
    EXPECT_EQ(title()->button_play_vbox->label_small->text(), "328 more puzzle pieces");
    run(0.5);
    frame("title_back_from_a_play");

    // The save on disk holds the won piece, the lowered countdown and the finds.
    game::SaveData* save = game::SaveData::get();
    auto stored = save->_load_save_data(save->save_file_path);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->get_expansion());
    EXPECT_EQ(stored->get_expansion()->puzzle_pieces, 1);
    EXPECT_EQ(stored->tutorial_countdown, 3);
    EXPECT_EQ(stored->get_expansion()->patchworks_unlocked, (std::vector<std::string>{"owl", "watermelon"}));
    const auto& achievements = stored->get_expansion()->achievement_save_dict;
    auto objects = achievements.find("objects_found");
    ASSERT_NE(objects, achievements.end());
    EXPECT_EQ(objects->second->progress, found);

    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("MAJOR ERROR"), std::string::npos) << line;
        EXPECT_EQ(line.find("Failed to load"), std::string::npos) << line;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
}

}  // namespace
