// The whole game with a fixed seed and a fresh user folder, driven frame by frame as a player drives it: in a
// headless GL window that draws (screen tests), or with a display and no window at all (unit tests; the
// screen then reads as 1920x1080).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/menus/group_credits_controller.h"
#include "game/menus/group_language_controller.h"
#include "game/menus/group_options_controller.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/services/language_switch.h"
#include "game/services/save_data.h"
#include "game/success/group_success_controller.h"
#include "game/title/group_title_controller.h"
#include "tests/support/player_driver.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_folder.h"

namespace test {

// Starts the game in SetUp and takes it down in TearDown. PlayerDriver supplies the player's
// actions and reaches the game through the overrides step() and driven_tree().
class GameRun : public testing::Test, public PlayerDriver {
  protected:
    // The driver and the tree must use the same step, or a test's seconds would not match the
    // game's: one second is 60 steps.
    static constexpr double FRAME = 1.0 / 60.0;

    // Makes exactly one of screen_ and headless_, which decides for the whole test whether frames
    // can be drawn.
    explicit GameRun(eng::Vec2i window = {1280, 720}, bool draws = false) : PlayerDriver(FRAME) {
        if (draws) {
            screen_ = std::make_unique<test_support::ScreenWindow>(window, eng::Color::hex(0x000000ff));
        } else {
            headless_ = std::make_unique<eng::Display>(nullptr, window);
        }
    }

    // The order counts: content root, user folder and seed come before anything that loads or
    // draws random numbers, the project settings before the viewport taken from them, and the
    // display before the GUI that follows it.
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        // A temporary folder, so saves neither come from nor reach another test or the player's
        // own data.
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args(user_args);
        // Seeded before the game is set up, so random choices made during setup repeat as well.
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
        before_setup();
        {
            // An optional, so that the capture exists only without a window and ends with this
            // block, before the test's own steps.
            std::optional<eng::LogCapture> quiet;
            if (!screen_) quiet.emplace();  // a display with no window reports no size or DPI
            game::setup_game(tree_, game::GameScene::setup());
        }
        // Fetched only after setup_game has built the scene. The accessors below use flow_
        // unchecked, so a null must stop the test here.
        flow_ = game::FlowController::get();
        ASSERT_NE(flow_, nullptr);
    }
    // A test sets arguments, the build's debug flag or the save folder's content here, before the game
    // starts.
    virtual void before_setup() {}

    // Most of this state is global and would outlive the fixture. The nodes go first, while the
    // GUI, the scene library and the textures they may use are still there.
    void TearDown() override {
        while (tree_.root()->child_count() > 0) tree_.root()->remove_child(tree_.root()->child(0));
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
        eng::Os::set_features_override(std::nullopt);
        eng::Os::set_debug_build_override(std::nullopt);
        eng::Os::set_user_args({});
        eng::UserData::set_root({});
        // The next test starts in the system's language, left to right.
        game::LanguageSwitch::set_language("en");
    }

    void step() override {
        // The display starts its frame before the tree steps, in the same order as in SetUp.
        display_->begin_frame();
        tree_.step(FRAME);
    }
    // Draws the frame as it stands into build/screens/<name>.png.
    eng::Image frame(const std::string& name) {
        EXPECT_TRUE(screen_) << "a headless run draws nothing";
        // Without a window the test has failed above, and an empty image is returned instead of
        // using the null screen_.
        return screen_ ? screen_->draw(tree_, name) : eng::Image();
    }

    // Like the other accessors, this gives null if the flow holds a node of another type, and it
    // is valid only while the game's nodes live.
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
    game::GroupOptionsController* options() {
        return dynamic_cast<game::GroupOptionsController*>(flow_->group_options.get());
    }
    game::GroupLanguageController* language() {
        return dynamic_cast<game::GroupLanguageController*>(flow_->group_language.get());
    }
    game::GroupCreditsController* credits() {
        return dynamic_cast<game::GroupCreditsController*>(flow_->group_credits.get());
    }
    // Refers to the running game's save, so a value to compare later must be copied first.
    game::SaveDataBase& record() { return *game::SaveData::get()->data; }
    game::SaveDataExpansion& progress() { return *record().get_expansion(); }
    bool title_ready() {
        // An exact comparison: a logo still fading in at 0.99 is not ready, so tests go on only
        // once the fade has ended.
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
    // Points to whichever display was made; it owns nothing and is null until SetUp.
    eng::Display* display_ = nullptr;
    TempFolder user_;
    // Declared after the window and the user folder, so it is destroyed before them. Its time
    // moves only by the FRAME that step() passes.
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::FlowController* flow_ = nullptr;

  private:
    // The base class is constructed before tree_, so it asks for the tree through this call when
    // it needs it.
    eng::SceneTree& driven_tree() override { return tree_; }
};

}  // namespace test
