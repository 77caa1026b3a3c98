// The options, the language screen and the credits in a window, reached from the title as a player does.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/menus/group_language_scene.h"
#include "tests/game/menus/game_window_fixture.h"

namespace {

class MenusScreen : public test::GameRun {
  protected:
    MenusScreen() : GameRun({1280, 720}, true) {}
};

TEST_F(MenusScreen, OptionsCreditsAndLanguage) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    click(*title()->button_options);
    ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
    run(0.3);
    frame("options_en");
    click(*options()->button_credits);
    ASSERT_TRUE(run_until([&] { return credits_ready(); }, 6.0));
    run(1.0);
    frame("credits_en");
    click(*credits()->button_ok);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    click(*title()->button_language);
    ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
    run(0.3);
    frame("language_screen");
    for (const auto& line : log.lines()) ADD_FAILURE() << line;
}

}  // namespace
