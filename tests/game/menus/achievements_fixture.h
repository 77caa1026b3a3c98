// A running game whose scene holds the achievements list and the pop-up, on the generated content, with
// recording jumps and platform services and a fixed clock; interface sounds are noted with their times.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/scene_library.h"
#include "engine/data/translations.h"
#include "engine/data/user_data.h"
#include "engine/input/input_event.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_setup.h"
#include "game/menus/achievement.h"
#include "game/menus/group_achievement_pop_controller.h"
#include "game/menus/group_achievement_pop_scene.h"
#include "game/menus/group_achievements_controller.h"
#include "game/menus/group_achievements_scene.h"
#include "game/services/save_data.h"
#include "game/widgets/flash_screen.h"
#include "game/widgets/margin_container_safe_area.h"
#include "game/widgets/widget_services.h"
#include "tests/game/services/frame_harness.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_folder.h"

namespace test {

// Sounds are noted with the tree's time; controller mode is the game's own.
struct RecordingWidgetServices : game::WidgetServices {
    struct Sound {
        std::string key;
        double at;
    };
    std::vector<Sound> sounds;
    // Until this is set, sounds are noted at time 0; SetUp points it at the fixture's tree before
    // the game is built.
    eng::SceneTree* tree = nullptr;
    void play_sound(const std::string& key) override { sounds.push_back({key, tree ? tree->time() : 0.0}); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Sound& s : sounds) out.push_back(s.key);
        return out;
    }
    // Times come in playing order, one for each time the key was played, and the result is empty
    // if it never was.
    std::vector<double> times_of(const std::string& key) const {
        std::vector<double> out;
        for (const Sound& s : sounds)
            if (s.key == key) out.push_back(s.at);
        return out;
    }
};

class AchievementsFixture : public testing::Test, public PlayerDriver {
  public:
    static constexpr double FRAME = 1.0 / 64.0;  // exact in binary: times add up without drift

  protected:
    // The base is built before the members, which works because FRAME is a static constant and
    // needs no object.
    AchievementsFixture() : PlayerDriver(FRAME) {}

    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        // Saves go to this test's own temporary folder, so progress from one test can't reach the
        // next.
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args({});
        eng::RandomSource::global().seed(3);
        sounds_.tree = &tree_;
        // The installed pointer leads to a member of this fixture, so TearDown must uninstall it
        // before the fixture goes away.
        game::WidgetServices::install(&sounds_);

        auto scene = std::make_unique<eng::Node2D>("GameScene");
        scene->add_child(game::GroupAchievementsScene::build());
        auto* overlay = scene->add<eng::CanvasLayer>("Overlay");
        auto* full_screen = overlay->add<eng::Control>("FullScreenPanel");
        full_screen->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        // This panel and the safe area inside it cover the whole screen above the list. If they
        // took the mouse, clicks meant for the rows beneath would stop here.
        full_screen->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
        auto* safe_area = full_screen->add<game::SafeArea>();
        safe_area->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        safe_area->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
        safe_area->add_child(game::GroupAchievementPopScene::build());
        auto* flash = overlay->add<game::FlashScreen>();
        flash->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        flash->hide();

        game::GameSetup setup;
        // The platform is shared and the jumps are written through to jumps_, so tests can read
        // both after the setup has been moved into the game.
        setup.platform = platform_;
        setup.game_scene = std::move(scene);
        setup.jumps = std::make_unique<RecordingJumps>(jumps_);
        game::setup_game(tree_, std::move(setup));
        // No display is followed here, so the size is given by hand: 1778 by 1000, close to 16:9.
        eng::Gui::global().set_visible_size({1778.0f, 1000.0f});
        flow_ = game::FlowController::get();
        save_ = game::SaveData::get();
        ASSERT_NE(flow_, nullptr);
        ASSERT_NE(save_, nullptr);
        step();  // the start-up presents the expansion
    }
    // The game leaves the tree first, while the Gui and the widget services it may use are still
    // in place. After that the process-wide settings are put back, since later tests in the same
    // program share them.
    void TearDown() override {
        tree_.root()->remove_child(tree_.root()->child(0));
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        game::WidgetServices::install(nullptr);
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
        eng::Translations::instance().set_locale("en");
        eng::Os::set_features_override(std::nullopt);
        // SetUp doesn't set this one; clearing it here covers a test that did.
        eng::Os::set_debug_build_override(std::nullopt);
        eng::UserData::set_root({});
    }

    // Lays the interface out after each frame, so rectangles read next, such as those for a click,
    // belong to the frame just run.
    void step() override {
        tree_.step(FRAME);
        eng::Gui::global().flush_layout();
    }

    // Null when the flow holds no list or one of another type. The helpers that go through list()
    // don't check for that, so they need the group in place.
    game::GroupAchievementsController* list() {
        return dynamic_cast<game::GroupAchievementsController*>(flow_->group_achievements.get());
    }
    game::GroupAchievementPopController* pop() {
        return dynamic_cast<game::GroupAchievementPopController*>(flow_->group_achievement_pop.get());
    }
    game::FlashScreen* flash() { return dynamic_cast<game::FlashScreen*>(flow_->flash_screen.get()); }
    // Null when no row has this id, so tests should check the result before using it.
    game::Achievement* row(const std::string& id) {
        for (game::Achievement* r : list()->achievements)
            if (r->achievement_id == id) return r;
        return nullptr;
    }
    // The entry belongs to the save's current achievements; the pointer is borrowed and good only
    // as long as that entry stays in the array.
    game::AchievementInfoResource* info(const std::string& id) {
        for (const auto& entry : save_->data->current_achievements->array)
            if (entry->id == id) return entry.get();
        return nullptr;
    }
    void set_progress(const std::string& id, int progress) { save_->achievement_set(id, progress, false); }

    // Opens the list as the title's button does, and waits the frame after which its first row has focus.
    void open_list() {
        list()->show_group();
        step();
        step();
    }

    // A press and release of the pad's down direction.
    void pad_down() { pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }

    // Members are destroyed in reverse order, so the tree goes before the sounds, jumps, platform
    // and folder that its nodes may still refer to.
    TempFolder user_;
    std::shared_ptr<RecordingPlatform> platform_ = std::make_shared<RecordingPlatform>(false);
    Calls jumps_;
    RecordingWidgetServices sounds_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    // Both pointers are borrowed from the running game, set once setup_game has returned, and not
    // to be used after TearDown removes the game.
    game::FlowController* flow_ = nullptr;
    game::SaveData* save_ = nullptr;

  private:
    // The driver asks for the tree through this call instead of taking it in its constructor,
    // which runs before tree_ exists.
    eng::SceneTree& driven_tree() override { return tree_; }
};

}  // namespace test
