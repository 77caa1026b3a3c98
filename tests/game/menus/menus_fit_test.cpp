// The menus fit on a 1280x720 window, with large text too, and on a phone's screen held either way, in
// every shipped language: the credits' lines inside the backdrop and above OK, and every button of the
// options and the language screen on screen or, on a short screen, in a list that scrolls to it.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/menus/group_credits_scene.h"
#include "game/widgets/black_background.h"
#include "game/widgets/slide_container.h"
#include "tests/game/game_run.h"

namespace {

// Measures whether the menus fit, in interface units, on each screen of the list at the end and in
// each shipped language. SetUp starts the game with the window, the arguments and the text size of
// the screen and confirms the visible size, on which the later comparisons rest. Each test then
// sets a language, shows a group, gives the layout a moment, compares rectangles and hides the
// group again. Here touching edges count as enclosed and there is no slack; a caller that needs
// some grows the outer rectangle.
bool encloses(const eng::Rect2& outer, const eng::Rect2& inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

// One screen to test on: the window is in pixels, visible is the size expected in interface units,
// and the name becomes the ending of the test's name.
struct Screen {
    const char* name;
    eng::Vec2i window;
    // A phone's edge of six inches: the interface is drawn twice as large as on a desktop.
    bool phone;
    bool large_text;
    eng::Vec2 visible;
};

class MenusFit : public test::GameRun, public testing::WithParamInterface<Screen> {
  protected:
    MenusFit() : GameRun(GetParam().window) {}
    void SetUp() override {
        // The arguments have to be in place before the base class starts the game. Large text is
        // set afterwards, through the record, and still before the visible size is compared.
        if (GetParam().phone) user_args = {"--lei", "6"};
        GameRun::SetUp();
        if (GetParam().large_text) record().set_large_text(true);
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
        // Stops at once if the scale is not the expected one, because the fit would then be
        // measured on another screen than the case names. The tolerance covers the rounded numbers
        // of the list.
        ASSERT_NEAR(visible_size().x, GetParam().visible.x, 1.0f);
        ASSERT_NEAR(visible_size().y, GetParam().visible.y, 1.0f);
    }

    eng::Rect2 screen() const { return eng::Rect2({0.0f, 0.0f}, visible_size()); }
    // Each button on screen; one inside a list that scrolls shows whole inside the list once it has the
    // focus.
    void expect_reachable(const std::vector<eng::BaseButton*>& buttons) {
        for (eng::BaseButton* b : buttons) {
            // A button that is not shown in this setup has no place to check.
            if (!b->is_visible_in_tree()) continue;
            SCOPED_TRACE(b->name());
            // Taking the focus makes a list scroll to the button, and the step lets that happen
            // before the rectangles are read.
            b->grab_focus();
            step();
            // The button has to fit the whole screen unless a scrolling list holds it, and then
            // that list. The climb goes on to the root, so the outermost list counts.
            eng::Rect2 frame = screen();
            for (eng::Node* up = b->parent(); up; up = up->parent())
                if (auto* scroll = dynamic_cast<eng::ScrollContainer*>(up)) frame = scroll->global_rect();
            EXPECT_TRUE(encloses(screen(), frame))
                << frame.position.x << "," << frame.position.y << " " << frame.size.x << "x" << frame.size.y;
            // One unit of slack on each side allows for a button that the scrolling leaves a
            // fraction over the edge.
            EXPECT_TRUE(encloses(frame.grow(1.0f), b->global_rect()))
                << b->global_rect().position.x << "," << b->global_rect().position.y << " "
                << b->global_rect().size.x << "x" << b->global_rect().size.y << " in " << frame.position.x
                << "," << frame.position.y << " " << frame.size.x << "x" << frame.size.y;
        }
    }
};

TEST_P(MenusFit, EveryOptionIsReachableInEveryLanguage) {
    game::GroupOptionsController* o = options();
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        SCOPED_TRACE(code);
        game::LanguageSwitch::set_language(code);
        o->show_group();
        run(0.1);
        expect_reachable({o->check_button_music, o->check_button_sound_fx, o->check_button_fullscreen,
                          o->check_button_no_time_limits, o->check_button_fast_hints,
                          o->check_button_reduced_motion, o->check_button_high_contrast_text,
                          o->check_button_large_text, o->button_language, o->button_credits, o->button_ok});
        // The version text is measured against the screen itself, as no scrolling is allowed to
        // bring it into view.
        EXPECT_TRUE(encloses(screen(), o->text_version->global_rect()));
        o->hide_group();
    }
}

TEST_P(MenusFit, EveryLanguageButtonIsReachableInEveryLanguage) {
    game::GroupLanguageController* l = language();
    std::vector<eng::BaseButton*> buttons(l->button_language.begin(), l->button_language.end());
    buttons.push_back(l->button_ok);
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        SCOPED_TRACE(code);
        game::LanguageSwitch::set_language(code);
        l->show_group();
        run(0.1);
        expect_reachable(buttons);
        EXPECT_TRUE(encloses(screen(), l->text_header->global_rect()));
        l->hide_group();
    }
}

TEST_P(MenusFit, EveryCreditLineFitsInEveryLanguage) {
    game::GroupCreditsController* c = credits();
    // The local variable hides the method of the same name, hence the this.
    const eng::Rect2 screen = this->screen();
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        SCOPED_TRACE(code);
        game::LanguageSwitch::set_language(code);
        // Showing the credits is a task that takes time. The task is kept and run to its end,
        // because lines measured on the way would not be at their final places.
        eng::Task show = c->show_group();
        ASSERT_TRUE(run_until([&] { return show.done(); }, 6.0));
        run(0.1);
        const eng::Rect2 backdrop = c->credits_background->global_rect();
        const eng::Rect2 ok = c->button_ok->global_rect();
        EXPECT_TRUE(encloses(screen, backdrop));
        EXPECT_TRUE(encloses(screen, ok));
        for (game::SlideItem* item : c->slide_vbox_container->slide_items()) {
            auto* label = dynamic_cast<eng::Label*>(item->content());
            ASSERT_TRUE(label);
            SCOPED_TRACE(label->text());
            const eng::Rect2 r = label->global_rect();
            EXPECT_GE(r.position.x, backdrop.position.x);
            EXPECT_LE(r.end().x, backdrop.end().x);
            EXPECT_GE(r.position.y, backdrop.position.y);
            // The line's lower edge against the upper edge of OK: lying inside the backdrop would
            // not rule out that a line runs behind the button.
            EXPECT_LE(r.end().y, ok.position.y) << "above OK";
            // Wrapped inside its width: no line of it runs wider than the label.
            EXPECT_LE(label->layout().size().x, r.size.x + 1.0f);
        }
        // Hiding takes time as well, and the next language starts after it is done, so the two
        // never overlap.
        eng::Task hide = c->hide_group();
        ASSERT_TRUE(run_until([&] { return hide.done(); }, 3.0));
    }
}

// Three of the screens end up with a shorter side of 500 units. Large text on 1280x720 gives 1280
// * 500 / 720, about 889 wide; the phone's 2340x1080 gives 2340 * 500 / 1080, about 1083, and
// upright the two sides change places. The plain desktop keeps one unit per pixel.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenusFit,
    testing::Values(Screen{"desktop", {1280, 720}, false, false, {1280.0f, 720.0f}},
                    Screen{"desktop_large_text", {1280, 720}, false, true, {889.0f, 500.0f}},
                    Screen{"phone_sideways", {2340, 1080}, true, false, {1083.0f, 500.0f}},
                    Screen{"phone_upright", {1080, 2340}, true, false, {500.0f, 1083.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
