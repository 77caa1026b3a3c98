// The whole game on the built content with a headless display and no renderer: start, the title, and a
// play opened by the title's Play button, driven frame by frame with a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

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
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/title/group_title_controller.h"
#include "tests/support/temp_folder.h"

namespace test {

class HeadlessGame : public testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args({});
        eng::RandomSource::global().seed(20261231);
        eng::InputMap::global().load_default_actions();
        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        display_ = std::make_unique<eng::Display>(nullptr, eng::Vec2i(1280, 720));
        display_->set_design_viewport(
            eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display_->begin_frame();
        eng::Gui::global().follow_display(*display_);
        eng::LogCapture quiet;  // the headless screen reports no size or DPI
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
        display_.reset();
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
    void push(std::unique_ptr<eng::InputEvent> event) { tree_.push_input(std::move(event)); }
    // A press and release of a named action, a frame each, as a key or a controller button gives it.
    void press_action(const std::string& action) {
        for (bool pressed : {true, false}) {
            auto e = std::make_unique<eng::InputEventAction>();
            e->action = action;
            e->pressed = pressed;
            push(std::move(e));
            step();
        }
    }
    // A pointer press and release over a point of the visible area.
    void click(eng::Vec2 at) {
        auto move = std::make_unique<eng::InputEventMouseMotion>();
        move->position = at;
        push(std::move(move));
        step();
        for (bool pressed : {true, false}) {
            auto button = std::make_unique<eng::InputEventMouseButton>();
            button->position = at;
            button->pressed = pressed;
            push(std::move(button));
            step();
        }
    }
    // A short touch of finger 0 at a point of the visible area.
    void tap(eng::Vec2 at) {
        for (bool pressed : {true, false}) {
            auto touch = std::make_unique<eng::InputEventScreenTouch>();
            touch->position = at;
            touch->pressed = pressed;
            push(std::move(touch));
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
    game::CameraMain* camera() { return dynamic_cast<game::CameraMain*>(flow_->camera_main.get()); }

    // Through the intro to the title, then Play, until the play takes taps.
    void start_a_play() {
        ASSERT_TRUE(run_until([&] { return title()->button_play->is_visible_in_tree(); }, 8.0));
        run(0.5);
        click(title()->button_play->global_rect().center());
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 10.0));
        run(0.5);
    }

    TempFolder user_;
    std::unique_ptr<eng::Display> display_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::FlowController* flow_ = nullptr;
};

}  // namespace test
