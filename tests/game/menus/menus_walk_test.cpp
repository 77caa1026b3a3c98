// The menus end to end in the running game, once by the pointer and once by keys alone: the title, the
// options with every toggle, the credits and back, the language screen, Arabic, back to English; then the
// save file holds what was chosen.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_container.h"
#include "game/menus/group_language_scene.h"
#include "game/services/window_manager.h"
#include "tests/game/game_run.h"

namespace {

class MenusWalk : public test::GameRun, public testing::WithParamInterface<bool> {
  protected:
    bool by_keys() const { return GetParam(); }

    eng::Button* language_button(const std::string& code) {
        const auto& list = game::GroupLanguageScene::languages();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) return language()->button_language[i];
        return nullptr;
    }
    eng::Control* focused() { return eng::Gui::global().focus_owner(); }

    // Moves the focus with the arrow keys, to the target's row first and then along it.
    bool focus_by_keys(eng::Control* target) {
        for (int presses = 0; presses < 24 && focused() != target; ++presses) {
            if (focused() == nullptr) return false;
            const eng::Vec2 d = target->global_rect().center() - focused()->global_rect().center();
            eng::Control* before = focused();
            const bool across = std::abs(d.y) < target->global_rect().size.y * 0.5f;
            key(across ? (d.x > 0 ? SDLK_RIGHT : SDLK_LEFT) : (d.y > 0 ? SDLK_DOWN : SDLK_UP));
            if (focused() == before)
                key(!across ? (d.x > 0 ? SDLK_RIGHT : SDLK_LEFT) : (d.y > 0 ? SDLK_DOWN : SDLK_UP));
        }
        return focused() == target;
    }
    // The player's press of a control: a click, or the arrows to it and Enter.
    void press(eng::Control* control) {
        if (!by_keys()) {
            // A list that scrolls is scrolled to the control first, as the wheel would.
            for (eng::Node* up = control->parent(); up; up = up->parent()) {
                if (auto* scroll = dynamic_cast<eng::ScrollContainer*>(up)) {
                    scroll->ensure_control_visible(control);
                    step();
                }
            }
            click(*control);
            return;
        }
        ASSERT_TRUE(focus_by_keys(control)) << "no way by the arrows to " << control->name();
        key(SDLK_RETURN);
    }
    std::string saved_text() {
        auto path = eng::UserData::resolve(game::SaveData::get()->save_file_path);
        std::ifstream in(*path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_P(MenusWalk, OptionsEveryToggleCreditsLanguageArabicAndBack) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    if (by_keys()) EXPECT_EQ(focused(), title()->button_play);

    press(title()->button_options);
    ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
    EXPECT_EQ(focused(), options()->button_language);
    game::GroupOptionsController* o = options();
    const struct {
        eng::BaseButton* toggle;
        std::function<bool()> value;
    } toggles[] = {
        {o->check_button_music, [&] { return record().music; }},
        {o->check_button_sound_fx, [&] { return record().sfx; }},
        {o->check_button_fullscreen, [&] { return game::WindowManager::get()->is_fullscreen(); }},
        {o->check_button_no_time_limits, [&] { return record().no_time_limits; }},
        {o->check_button_fast_hints, [&] { return record().fast_hints; }},
        {o->check_button_reduced_motion, [&] { return record().reduced_motion(); }},
        {o->check_button_high_contrast_text, [&] { return record().high_contrast_text(); }},
        {o->check_button_large_text, [&] { return record().large_text(); }},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.toggle->name());
        ASSERT_TRUE(t.toggle->is_visible_in_tree());
        const bool before = t.value();
        press(t.toggle);
        run(0.1);  // fullscreen and large text lay the screen out again
        EXPECT_EQ(t.value(), !before);
        EXPECT_EQ(t.toggle->is_pressed(), !before);
    }
    // Fullscreen belongs to the window, not to the save: back to a window for the rest of the walk.
    press(o->check_button_fullscreen);
    run(0.1);

    press(o->button_credits);
    ASSERT_TRUE(run_until([&] { return credits_ready(); }, 6.0));
    EXPECT_EQ(focused(), credits()->button_ok);
    if (by_keys()) {
        key(SDLK_ESCAPE);  // OK is the credits' back button
    } else {
        click(*credits()->button_ok);
    }
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    EXPECT_FALSE(options()->is_visible());

    press(title()->button_language);
    ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
    EXPECT_EQ(focused(), language_button("en"));
    press(language_button("ar"));
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    EXPECT_TRUE(eng::Gui::global().default_rtl());
    EXPECT_EQ(record().language_code(), "ar");
    EXPECT_NE(saved_text().find("\"language_code\": \"ar\""), std::string::npos);

    press(title()->button_language);
    ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
    EXPECT_EQ(focused(), language_button("ar"));
    press(language_button("en"));
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    EXPECT_FALSE(eng::Gui::global().default_rtl());

    // The file: every toggled setting, and no stored language, since English is the system's own.
    const std::string saved = saved_text();
    for (const char* field :
         {"\"music\": false", "\"sfx\": false", "\"no_time_limits\": true", "\"fast_hints\": true",
          "\"reduced_motion\": true", "\"high_contrast_text\": true", "\"large_text\": true",
          "\"language_code\": \"\""})
        EXPECT_NE(saved.find(field), std::string::npos) << field << " in\n" << saved;
    for (const auto& line : log.lines()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Ways, MenusWalk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "keys" : "pointer"; });

}  // namespace
