// The whole game in an offscreen window with a fixed seed and frame step, and what its tests use of it: the
// groups, clicks and taps as a player makes them, and the frame drawn to build/screens.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/scene_library.h"
#include "engine/data/translations.h"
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
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/services/save_data.h"
#include "game/success/group_puzzle_count_controller.h"
#include "game/success/group_success_controller.h"
#include "game/title/button_play_vbox.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_folder.h"

namespace test {

inline constexpr double FRAME = 1.0 / 60.0;

class RunningGameScreen : public testing::Test {
  protected:
    RunningGameScreen() : RunningGameScreen(eng::Vec2i{1280, 720}) {}
    // A window of another shape; the design viewport stays the project's.
    explicit RunningGameScreen(eng::Vec2i window) : screen_{window, eng::Color::hex(0x000000ff)} {}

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
        display_->set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display_->begin_frame();
        eng::Gui::global().follow_display(*display_);
        before_setup();
        game::setup_game(tree_, game::GameScene::setup());
        flow_ = game::FlowController::get();
        ASSERT_NE(flow_, nullptr);
    }
    // A test sets arguments, the build's debug flag or the save folder's content here, before the game
    // starts.
    virtual void before_setup() {}

    void TearDown() override {
        while (tree_.root()->child_count() > 0) tree_.root()->remove_child(tree_.root()->child(0));
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
        eng::Translations::instance().set_locale("en");
        eng::Gui::global().set_default_rtl(false);
        eng::Os::set_features_override(std::nullopt);
        eng::Os::set_debug_build_override(std::nullopt);
        eng::Os::set_user_args({});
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
        const eng::Vec2 at = control.global_rect().center();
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
    // A key pressed and released, one frame each, as a player types it (an SDL keycode).
    void key(int keycode) {
        for (bool pressed : {true, false}) {
            auto event = std::make_unique<eng::InputEventKey>();
            event->keycode = keycode;
            event->pressed = pressed;
            tree_.push_input(std::move(event));
            step();
        }
    }
    // A short touch at a point of the visible area.
    void tap(eng::Vec2 at) {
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

    // Whether a screen point lies on a name of the object list, which takes presses for itself.
    bool under_the_list(eng::Vec2 at) {
        for (const game::ObjectListItem* item : play()->object_list->items()) {
            if (item->is_visible_in_tree() && item->global_rect().grow(4.0f).has_point(at)) return true;
        }
        return false;
    }
    // Taps every object of the play where the camera shows it, first scrolled into the middle where it
    // lies off the screen or under the list; the play ends with the last.
    int find_everything() {
        int taps = 0;
        while (!play()->are_all_objects_found() && taps < 200) {
            const eng::Vec2 world = play()->get_next_object_world_position();
            const eng::Vec2 at = camera()->world_to_screen(world);
            const eng::Rect2 screen(eng::Vec2(8.0f), display_->visible_size() - eng::Vec2(16.0f));
            if (!screen.has_point(at) || under_the_list(at)) {
                camera()->do_scroll(world, 0.01);
                run(0.1);
            }
            tap(camera()->world_to_screen(world));
            ++taps;
            run(1.05);  // taps are locked for a second after each
        }
        return taps;
    }

    // The window outlives the tree, whose sprites hold textures.
    test_support::ScreenWindow screen_;
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    test::TempFolder user_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::FlowController* flow_ = nullptr;
};

}  // namespace test
