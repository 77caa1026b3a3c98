// The whole game with a fixed seed and a fresh user folder, driven frame by frame by pointer presses, keys
// and the frame clock, for tests that walk the menus as a player does: in a headless GL window that draws
// (screen tests), or with a display and no window at all (unit tests; the screen then reads as 1920x1080).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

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
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/menus/group_credits_controller.h"
#include "game/menus/group_language_controller.h"
#include "game/menus/group_options_controller.h"
#include "game/services/language_switch.h"
#include "game/services/save_data.h"
#include "game/title/group_title_controller.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_folder.h"

namespace test {

class GameRun : public testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit GameRun(eng::Vec2i window = {1280, 720}, bool draws = false) {
        if (draws) {
            screen_ = std::make_unique<test_support::ScreenWindow>(window, eng::Color::hex(0x000000ff));
        } else {
            headless_ = std::make_unique<eng::Display>(nullptr, window);
        }
    }

    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args(user_args);
        eng::RandomSource::global().seed(20261231);
        eng::InputMap::global().load_default_actions();
        if (screen_) {
            ASSERT_TRUE(screen_->ok());
            display_ = &screen_->display();
        } else {
            display_ = headless_.get();
        }
        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        display_->set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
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
        eng::Os::set_user_args({});
        eng::UserData::set_root({});
        // The next test starts in the system's language, left to right.
        game::LanguageSwitch::set_language("en");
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
    // Draws the frame as it stands into build/screens/<name>.png.
    eng::Image frame(const std::string& name) {
        EXPECT_TRUE(screen_) << "a headless run draws nothing";
        return screen_ ? screen_->draw(tree_, name) : eng::Image();
    }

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
    // A key pressed and released, by its SDL keycode.
    void key(int keycode) {
        for (bool pressed : {true, false}) {
            auto event = std::make_unique<eng::InputEventKey>();
            event->keycode = keycode;
            event->pressed = pressed;
            tree_.push_input(std::move(event));
            step();
        }
    }

    game::GroupTitleController* title() {
        return dynamic_cast<game::GroupTitleController*>(flow_->group_title.get());
    }
    game::GroupOptionsController* options() {
        return dynamic_cast<game::GroupOptionsController*>(flow_->group_options.get());
    }
    game::GroupLanguageController* language() {
        return dynamic_cast<game::GroupLanguageController*>(flow_->group_language.get());
    }
    game::GroupCreditsController* credits() {
        return dynamic_cast<game::GroupCreditsController*>(flow_->group_credits.get());
    }
    game::SaveDataBase& record() { return *game::SaveData::get()->data; }
    bool title_ready() {
        return title()->button_play->is_visible_in_tree() && title()->logo->modulate().a == 1.0f;
    }
    bool options_ready() { return options()->button_ok->is_visible_in_tree(); }
    bool language_ready() { return language()->button_ok->is_visible_in_tree(); }
    bool credits_ready() { return credits()->button_ok->is_visible_in_tree(); }
    eng::Vec2 visible_size() const { return display_->visible_size(); }

    // The command line the game starts with.
    std::vector<std::string> user_args;
    // The window outlives the tree, whose sprites hold textures.
    std::unique_ptr<test_support::ScreenWindow> screen_;
    std::unique_ptr<eng::Display> headless_;
    eng::Display* display_ = nullptr;
    test::TempFolder user_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::FlowController* flow_ = nullptr;
};

}  // namespace test
