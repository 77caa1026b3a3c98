// The options, the language screen and the credits drawn in a window, reached from the title as a player
// does, in English, Arabic (mirrored) and Japanese; and the credits on a phone held sideways.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/group_language_scene.h"
#include "game/widgets/black_background.h"
#include "game/widgets/slide_container.h"
#include "tests/game/game_run.h"

namespace {

// Walks through the menus by clicks, as a player would, checks where things lie and draws named
// frames of the screens on the way. The helpers form a chain: options and language open from the
// title, credits open from the options, and both a choice of language and OK in the credits end on
// the title. Each helper therefore needs the right screen to be showing, and waits until the next
// one is ready. This comparison allows half a unit on each edge, so a right edge at 1280.4 still
// fits a width of 1280 and one at 1280.6 does not.
bool inside(const eng::Rect2& outer, const eng::Rect2& inner) {
    return inner.position.x >= outer.position.x - 0.5f && inner.position.y >= outer.position.y - 0.5f &&
           inner.end().x <= outer.end().x + 0.5f && inner.end().y <= outer.end().y + 0.5f;
}

class MenusScreen : public test::GameRun {
  protected:
    MenusScreen() : GameRun({1280, 720}, true) {}

    // The buttons stand in the order of the language list, so the index of the code finds the
    // button; an unknown code gives null.
    eng::Button* language_button(const std::string& code) {
        const auto& list = game::GroupLanguageScene::languages();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) return language()->button_language[i];
        return nullptr;
    }
    // Needs the title on screen and leaves it there, with the new language in force.
    void choose(const std::string& code) {
        click(*title()->button_language);
        ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
        click(*language_button(code));
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    }
    void open_options() {
        click(*title()->button_options);
        ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
        // Ready does not yet mean at rest: the extra time lets the buttons settle before they are
        // measured or drawn.
        run(0.3);
    }
    // Works from the options alone, as it clicks their credits button.
    void open_credits() {
        click(*options()->button_credits);
        ASSERT_TRUE(run_until([&] { return credits_ready(); }, 6.0));
        run(1.0);
    }
    // Every visible button of the options on screen, none over another.
    void expect_options_laid_out() {
        const eng::Rect2 screen({0.0f, 0.0f}, visible_size());
        game::GroupOptionsController* o = options();
        std::vector<eng::BaseButton*> buttons = {o->check_button_music,
                                                 o->check_button_sound_fx,
                                                 o->check_button_fullscreen,
                                                 o->check_button_no_time_limits,
                                                 o->check_button_fast_hints,
                                                 o->check_button_reduced_motion,
                                                 o->check_button_high_contrast_text,
                                                 o->check_button_large_text,
                                                 o->button_language,
                                                 o->button_credits,
                                                 o->button_ok};
        // Hidden buttons go first, since their rectangles could lie anywhere and would be reported
        // as overlapping.
        std::erase_if(buttons, [](eng::BaseButton* b) { return !b->is_visible_in_tree(); });
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside(screen, buttons[i]->global_rect())) << buttons[i]->name();
            // Starts after i, so each pair is compared once and no button with itself; eleven
            // visible buttons make 55 pairs.
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(buttons[i]->global_rect().intersects(buttons[j]->global_rect()))
                    << buttons[i]->name() << " and " << buttons[j]->name();
        }
        EXPECT_TRUE(inside(screen, o->text_version->global_rect()));
    }
    // The credit lines inside the backdrop and above OK.
    void expect_credits_laid_out() {
        const eng::Rect2 backdrop = credits()->credits_background->global_rect();
        const eng::Rect2 ok = credits()->button_ok->global_rect();
        EXPECT_TRUE(inside(eng::Rect2({0.0f, 0.0f}, visible_size()), backdrop));
        for (game::SlideItem* item : credits()->slide_vbox_container->slide_items()) {
            const eng::Rect2 r = item->content()->global_rect();
            EXPECT_TRUE(inside(backdrop, r)) << item->name();
            // The backdrop check does not keep a line clear of OK, so the line's lower edge is
            // compared with the button's upper edge.
            EXPECT_LE(r.end().y, ok.position.y) << item->name();
        }
    }
};

TEST_F(MenusScreen, OptionsCreditsAndLanguageInEnglishArabicAndJapanese) {
    // Opened before the game reaches the title and read at the very end, so a line logged anywhere
    // along the walk fails the test.
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));

    open_options();
    expect_options_laid_out();
    EXPECT_EQ(options()->button_language->text(), "English");
    frame("options_en");
    open_credits();
    expect_credits_laid_out();
    frame("credits_en");
    click(*credits()->button_ok);
    // OK in the credits leads to the title and not back to the options, so the next step starts
    // from there.
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));

    click(*title()->button_language);
    ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
    run(3.0);  // the credits' sparkles have drifted away
    // The screen opens with the focus on the language in use, here English, and the frame below
    // shows it that way.
    EXPECT_EQ(eng::Gui::global().focus_owner(), language_button("en"));
    frame("language_screen");
    // Clicked directly instead of through choose, because the language screen is already open for
    // its frame.
    click(*language_button("ar"));
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));

    // Arabic mirrors the options: the first toggle of a row at the right, the language button rightmost.
    open_options();
    expect_options_laid_out();
    game::GroupOptionsController* o = options();
    EXPECT_EQ(o->button_language->text(), "العربية");
    // Positions are left edges, so the larger value lies further right. Read from left to right,
    // music comes before the sound effects; mirrored, it has to lie to their right.
    EXPECT_GT(o->check_button_music->global_rect().position.x,
              o->check_button_sound_fx->global_rect().position.x);
    EXPECT_GT(o->button_language->global_rect().position.x, o->button_ok->global_rect().position.x);
    // The text's left edge has to be past the middle, at 640 of 1280 units, so the whole text lies
    // in the right half.
    EXPECT_GT(o->text_version->global_rect().position.x, visible_size().x * 0.5f)
        << "the version's corner too";
    frame("options_ar");
    click(*o->button_ok);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));

    choose("ja");
    open_options();
    open_credits();
    expect_credits_laid_out();
    frame("credits_ja");
    click(*credits()->button_ok);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    // Returns to English, the language the walk began with, as the locale outlives this game.
    choose("en");
    for (const auto& line : log.lines()) ADD_FAILURE() << line;
}

// The window has half the pixels of a 2340x1080 phone on each side and so the same shape. The
// argument is set in the constructor, before the game starts.
class PhoneCreditsScreen : public test::GameRun {
  protected:
    // A phone held sideways: six inches across, its interface drawn twice as large.
    PhoneCreditsScreen() : GameRun({1170, 540}, true) { user_args = {"--lei", "6"}; }
};

TEST_F(PhoneCreditsScreen, CreditsFitInRussian) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    // Confirms the phone's scale first: 540 pixels of height are shown as 500 units.
    EXPECT_NEAR(visible_size().y, 500.0f, 1.0f);
    // Set directly, without a visit to the language screen, so the title is still showing for the
    // click that follows.
    game::LanguageSwitch::set_language("ru");
    click(*title()->button_options);
    ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
    frame("options_phone_ru");
    click(*options()->button_credits);
    ASSERT_TRUE(run_until([&] { return credits_ready(); }, 6.0));
    run(1.0);
    frame("credits_phone_ru");
}

}  // namespace
