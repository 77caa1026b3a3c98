// The achievements list and the pop-up in the whole game, headless with a fixed seed: the list opened from
// the title in three languages and scrolled half a row, the pop-up over a play and over the success screen,
// a cloud refresh during a play, and a first play without a hint completing "no hints" in the list.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/record_file.h"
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
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/menus/achievement.h"
#include "game/menus/achievement_scene.h"
#include "game/menus/group_achievement_pop_controller.h"
#include "game/menus/group_achievements_controller.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/resources/achievements_resource.h"
#include "game/services/language_switch.h"
#include "game/services/save_data.h"
#include "game/success/group_success_controller.h"
#include "game/title/group_title_controller.h"
#include "game/widgets/flash_screen.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using eng::Vec2;

class AchievementsScreen : public test::RunningGameScreen {
  protected:
    void SetUp() override {
        test::RunningGameScreen::SetUp();
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    }

    eng::Image frame(const std::string& name) {
        eng::Gui::global().flush_layout();
        return screen_->draw(tree_, name);
    }
    game::GroupAchievementsController* list() {
        return dynamic_cast<game::GroupAchievementsController*>(flow_->group_achievements.get());
    }
    game::GroupAchievementPopController* pop() {
        return dynamic_cast<game::GroupAchievementPopController*>(flow_->group_achievement_pop.get());
    }
    game::SaveData* save() { return game::SaveData::get(); }
    game::Achievement* row(const std::string& id) {
        for (game::Achievement* r : list()->achievements)
            if (r->achievement_id == id) return r;
        return nullptr;
    }
    // Opens the list with the title's button and waits until its first row has the focus.
    void open_list() {
        click(*title()->button_achievements);
        ASSERT_TRUE(run_until([&] { return list()->button_ok->is_visible_in_tree(); }, 3.0));
        step();
    }
    void close_list() {
        click(*list()->button_ok);
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 3.0));
    }
    // Some achievements reached, some under way.
    void give_progress() {
        save()->achievement_set("time_played", 1200, false);
        save()->achievement_set("objects_found", 1000, false);
        save()->achievement_set("4_piece_puzzle", 1, false);
        save()->achievement_set("unlock_stages", 5, false);
        save()->achievement_set("replay_puzzle", 3, false);
    }
    void start_play() {
        click(*title()->button_play);
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
        run(0.5);
    }
};

TEST_F(AchievementsScreen, TheListInThreeLanguagesAndScrolledHalfARow) {
    eng::LogCapture log(false);
    give_progress();
    for (const char* locale : {"en", "ar", "ja"}) {
        SCOPED_TRACE(locale);
        game::LanguageSwitch::set_language(locale);
        open_list();
        EXPECT_FALSE(title()->button_play->is_visible_in_tree());
        EXPECT_TRUE(list()->achievements.front()->has_focus());
        EXPECT_EQ(row("objects_found")->description_label->text(),
                  eng::Translations::instance().translate("ACHP_OBJECTS_FOUND"));
        EXPECT_EQ(row("unlock_stages")->progress_label->text(), "38%");
        frame(std::string("achievements_list_") + locale);
        close_list();
    }
    game::LanguageSwitch::set_language("en");

    // Half a row scrolled out at the top: what lies outside the list is the same with or without the rows.
    open_list();
    auto* scroll = dynamic_cast<eng::ScrollContainer*>(list()->scroll_vbox->parent());
    ASSERT_NE(scroll, nullptr);
    const float row_height =
        list()->achievements[1]->global_rect().position.y - list()->achievements[0]->global_rect().position.y;
    scroll->set_scroll_vertical(row_height * 1.5f);
    eng::Image cut = frame("achievements_list_scrolled_half_a_row");
    list()->scroll_vbox->hide();
    eng::Image bare = frame("achievements_list_without_rows");
    list()->scroll_vbox->show();

    // In window pixels: the list's edges and the middle of the half-cut row's icon.
    const float to_pixels = screen_->window().pixel_size().y / display_->visible_size().y;
    const eng::Rect2 box = scroll->global_rect();
    const eng::Rect2 icon = list()->achievements[1]->achievement_texture->global_rect();
    const int x = static_cast<int>(icon.center().x * to_pixels);
    const int top = static_cast<int>(std::lround(box.position.y * to_pixels));
    ASSERT_LT(icon.position.y, box.position.y) << "the second row's icon is cut by the top edge";
    ASSERT_GT(icon.end().y, box.position.y);
    auto same = [](eng::Color a, eng::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
    };
    for (int y : {top - 1, top - 4})
        EXPECT_TRUE(same(cut.get_pixel(x, y), bare.get_pixel(x, y))) << "at " << y;
    EXPECT_FALSE(same(cut.get_pixel(x, top + 2), bare.get_pixel(x, top + 2))) << "the icon shows inside";
}

TEST_F(AchievementsScreen, PopUpsOverAPlayAndTheSuccessScreenAndNoHintsCompletedInTheList) {
    eng::LogCapture log(false);
    start_play();

    // A cloud refresh during a play flashes and changes nothing else that shows.
    auto* flash = dynamic_cast<game::FlashScreen*>(flow_->flash_screen.get());
    ASSERT_NE(flash, nullptr);
    const auto objects = play()->objects_to_find.size();
    flow_->cloud_save_sync();
    EXPECT_TRUE(flash->is_visible());
    EXPECT_FALSE(list()->is_visible());
    EXPECT_FALSE(title()->button_play->is_visible_in_tree());
    EXPECT_TRUE(play()->game_active);
    EXPECT_EQ(play()->objects_to_find.size(), objects);
    run(1.2);
    EXPECT_FALSE(flash->is_visible());

    flow_->pop_achievement("unlock_stages");
    run(0.9);
    const float scale = pop()->achievement_texture->scale().x;
    EXPECT_GT(scale, 0.3f);
    EXPECT_LT(scale, 1.0f);
    // Upright, the icon stands whole inside the visible area, at its top right corner.
    auto* holder = dynamic_cast<eng::Control*>(pop()->achievement_texture->parent());
    ASSERT_NE(holder, nullptr);
    const eng::Rect2 place = holder->global_rect();
    const Vec2 visible = display_->visible_size();
    EXPECT_GT(place.position.x, visible.x * 0.5f);
    EXPECT_LT(place.position.y, visible.y * 0.5f);
    EXPECT_GE(place.position.y, 0.0f);
    EXPECT_LE(place.end().x, visible.x);
    frame("achievement_pop_mid_spin_over_a_play");
    run(5.0);
    EXPECT_TRUE(pop()->ready_to_show);

    // The whole play, no hint and no miss: the success screen pops "no hints" and "no misses".
    find_everything();
    ASSERT_TRUE(run_until([&] { return !pop()->ready_to_show; }, 12.0));
    EXPECT_EQ(pop()->achievement_texture->texture(),
              eng::TextureCache::load("assets/ui/achievements/no_hints_excellent.png"));
    ASSERT_TRUE(run_until([&] { return pop()->achievement_texture->scale().x == 1.0f; }, 3.0));
    run(0.4);
    EXPECT_TRUE(success()->is_visible());
    frame("achievement_pop_over_the_success_screen");
    EXPECT_EQ(save()->get_achievement_progress("no_hints_excellent"), 1);

    // Back to the title with the play's own back after the next play starts, then the list.
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 6.0));
    click(*success()->button_ok);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 14.0));
    run(0.5);
    click(*play()->button_back);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    open_list();
    game::Achievement* no_hints = row("no_hints_excellent");
    ASSERT_NE(no_hints, nullptr);
    EXPECT_EQ(no_hints->description_label->text(), "Excellent, and no hints!");
    EXPECT_EQ(no_hints->achievement_texture->texture(),
              eng::TextureCache::load("assets/ui/achievements/no_hints_excellent.png"));
    // By the controller's pad: the frame shows on the focused row.
    for (int i = 0; i < 9; ++i) pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(no_hints->has_focus());
    EXPECT_TRUE(no_hints->focus_panel->is_visible());
    run(0.2);
    frame("achievements_list_after_a_first_play");
}

TEST(AchievementIcons, EveryIconOfTheTableAndTheEmptyOneDrawAtTheirPaths) {
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    auto table =
        eng::RecordFile::load_content_as<game::AchievementsResource>("data/zandrel/achievements_zandrel");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->array.size(), 12u);
    test_support::ScreenHarness screen({7 * 136, 2 * 136}, eng::Color::hex(0x222A4FFF));
    ASSERT_TRUE(screen.ok());
    std::vector<std::string> paths;
    for (const auto& entry : table->array) {
        EXPECT_EQ(entry->texture, "assets/ui/achievements/" + entry->id + ".png");
        paths.push_back(entry->texture);
    }
    paths.push_back(game::AchievementScene::EMPTY_TEXTURE_PATH);
    auto* layer = screen.tree().root()->add<eng::CanvasLayer>("Icons");
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto texture = eng::TextureCache::load(paths[i]);
        ASSERT_NE(texture, nullptr) << paths[i];
        EXPECT_NEAR(texture->size().x, 256.0f, 2.0f) << "drawn large enough to spin in big: " << paths[i];
        auto* icon = layer->add<eng::TextureRect>(paths[i]);
        icon->set_texture(texture);
        icon->set_expand(true);
        icon->set_rect({{8.0f + (i % 7) * 136.0f, 8.0f + (i / 7) * 136.0f}, Vec2(120.0f)});
    }
    eng::Image image = screen.frame("achievement_icons");
    // Each icon is a round badge: its middle is drawn, its corner is not.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int x = 8 + static_cast<int>(i % 7) * 136, y = 8 + static_cast<int>(i / 7) * 136;
        EXPECT_GT(image.get_pixel(x + 60, y + 60).a, 0.9f) << paths[i];
        test_support::ScreenHarness::expect_color(image, x + 2, y + 2, eng::Color::hex(0x222A4FFF));
    }
    eng::TextureCache::clear();
}

}  // namespace
