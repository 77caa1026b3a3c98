// The title's buttons never cover one another, whatever the window and the language, with every menu
// button showing: the row under Play is at its widest once Replay is unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/services/language_switch.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

struct Layout {
    eng::Vec2i window;
    const char* language;
    bool large_text = false;
    // A phone's edge of six inches: the interface is drawn twice as large as on a desktop.
    bool phone = false;
};

std::string layout_name(const Layout& layout) {
    return std::to_string(layout.window.x) + "x" + std::to_string(layout.window.y) + "_" + layout.language +
           (layout.large_text ? "_large_text" : "") + (layout.phone ? "_phone" : "");
}

// Every title button that shows lies inside the window and clear of every other.
void expect_apart(const game::GroupTitleController& title, eng::Vec2 window) {
    ASSERT_TRUE(title.button_quit->is_visible_in_tree() && title.button_options->is_visible_in_tree());
    struct Shown {
        const char* name;
        eng::Rect2 rect;
    };
    std::vector<Shown> shown;
    for (eng::Control* button :
         {static_cast<eng::Control*>(title.button_play), static_cast<eng::Control*>(title.button_options),
          static_cast<eng::Control*>(title.button_achievements),
          static_cast<eng::Control*>(title.button_language),
          static_cast<eng::Control*>(title.button_replay_puzzle),
          static_cast<eng::Control*>(title.button_quit)}) {
        if (button->is_visible_in_tree()) shown.push_back({button->name().c_str(), button->global_rect()});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const eng::Rect2& r = shown[i].rect;
        EXPECT_TRUE(r.position.x >= 0.0f && r.position.y >= 0.0f && r.end().x <= window.x &&
                    r.end().y <= window.y)
            << shown[i].name << " leaves the window";
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(r.intersects(shown[j].rect)) << shown[i].name << " meets " << shown[j].name;
        }
    }
}

class TitleButtonsScreen : public test::RunningGameScreen, public testing::WithParamInterface<Layout> {
  protected:
    TitleButtonsScreen() : RunningGameScreen(GetParam().window) {}
    void SetUp() override {
        if (GetParam().phone) user_args = {"--lei", "6"};
        RunningGameScreen::SetUp();
        if (GetParam().large_text) record().set_large_text(true);
    }
};

TEST_P(TitleButtonsScreen, NoButtonCoversAnother) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    game::LanguageSwitch::set_language(GetParam().language);
    title()->update_button_play_text();
    title()->button_replay_puzzle->show();
    run(0.5);
    ASSERT_TRUE(title()->button_replay_puzzle->is_visible_in_tree());
    expect_apart(*title(), display_->visible_size());
    frame("title_buttons_" + layout_name(GetParam()));
}

// A window made narrower while the title shows, with no window to draw: the row has not moved yet when the
// window's new size is first known.
class TitleButtonsResized : public test::GameRun {
  protected:
    TitleButtonsResized() : GameRun({1280, 720}) {}
};

TEST_F(TitleButtonsResized, ARowThatFitsBesideQuitRisesWhenTheWindowNarrows) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    game::LanguageSwitch::set_language("ru");
    title()->update_button_play_text();
    run(0.5);
    const float standing = title()->button_options->global_rect().position.y;
    expect_apart(*title(), display_->visible_size());
    display_->set_window_size({900, 600});
    run(0.5);
    ASSERT_EQ(display_->window_size(), eng::Vec2i(900, 600));
    expect_apart(*title(), display_->visible_size());
    EXPECT_LT(title()->button_options->global_rect().position.y, standing) << "risen above Quit";
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleButtonsScreen,
                         testing::Values(Layout{{1280, 720}, "en"}, Layout{{1280, 720}, "ru"},
                                         Layout{{1280, 720}, "ar"}, Layout{{960, 540}, "en"},
                                         Layout{{960, 540}, "pt_BR"}, Layout{{1024, 768}, "tr"},
                                         Layout{{1280, 720}, "en", true}, Layout{{1280, 720}, "ru", true},
                                         Layout{{960, 540}, "de", true},
                                         Layout{{1280, 720}, "en", false, true},
                                         Layout{{2400, 1080}, "ru", false, true}),
                         [](const testing::TestParamInfo<Layout>& info) { return layout_name(info.param); });

}  // namespace
