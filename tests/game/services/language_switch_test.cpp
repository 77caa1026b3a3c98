/*
 * Checks what choosing a language changes: the locale, the theme's default font, the text
 * direction and the controls already in the tree. Font groups are looked up first by themselves,
 * then as the result of a language switch. Listening controls write every theme and locale notice
 * into one shared list, which shows the order of the walk through the tree. Locale, arguments and
 * text direction are process-wide, so the fixture sets or clears them around each test.
 */
#include "game/services/language_switch.h"

#include <gtest/gtest.h>

#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/services/locale_listener.h"
#include "game/static_scripts.h"

namespace {

using Calls = std::vector<std::string>;

// Notes the theme notice before passing it on, so the base class still handles it and the entry
// precedes whatever that handling causes.
struct ListeningControl : eng::Control, game::LocaleListener {
    ListeningControl(std::string name, Calls& calls) : eng::Control(std::move(name)), calls(calls) {}
    Calls& calls;
    void _notification(int what) override {
        if (what == eng::NOTIFICATION_THEME_CHANGED) calls.push_back(name() + " theme");
        eng::Control::_notification(what);
    }
    void _on_locale_changed() override { calls.push_back(name() + " locale"); }
};

struct LanguageSwitchTest : ::testing::Test {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::Translations::instance().load(PATCHWORK_TEST_CONTENT_DIR);
        eng::Os::set_user_args({});
    }
    // A test may end on a right-to-left language or with a --lang argument set; either would
    // change the tests that follow.
    void TearDown() override {
        eng::Os::set_user_args({});
        eng::Gui::global().set_default_rtl(false);
    }
};

// Pointer equality shows that groups share a loaded font. An unknown name such as "klingon" falls
// back to the latin one, and upper and lower case do not matter.
TEST_F(LanguageSwitchTest, FontGroupsShareOneLoadedFontEach) {
    auto latin = game::StaticScripts::get_font_by_group("latin");
    // Stops here on a null font, as two nulls would pass the equality checks below.
    ASSERT_TRUE(latin);
    EXPECT_EQ(game::StaticScripts::get_font_by_group("klingon"), latin);
    EXPECT_EQ(game::StaticScripts::get_font_by_group(""), latin);
    EXPECT_EQ(game::StaticScripts::get_font_by_group("asia"),
              game::StaticScripts::get_font_by_group("Hangul"));
    EXPECT_EQ(game::StaticScripts::get_font_by_group("ARABIC"),
              game::StaticScripts::get_font_by_group("arabic"));
    EXPECT_NE(game::StaticScripts::get_font_by_group("arabic"), latin);
    // A latin caption in the arabic font still draws: the other groups' faces stand behind it.
    auto arabic = game::StaticScripts::get_font_by_group("arabic");
    EXPECT_GT(arabic->faces().size(), 1u);
    // The character is a Hiragana letter, so a face other than the arabic primary one has to
    // supply it.
    EXPECT_NE(arabic->face_for(U'\u3042'), arabic->primary());
}

// The plain node between the controls must not disturb the walk. Ending with "fr" after "ar" also
// shows that the right-to-left setting is taken back, not just switched on.
TEST_F(LanguageSwitchTest, SwitchSetsLocaleAndFontThenRefreshesEveryControlInTreeOrder) {
    Calls calls;
    auto* outer = tree.root()->add<ListeningControl>("Outer", calls);
    outer->add<ListeningControl>("Inner", calls);
    tree.root()->add<eng::Node>("NotAControl");
    tree.root()->add<ListeningControl>("Second", calls);

    const struct {
        std::string code;
        const char* group;
        bool right_to_left;
    } cases[] = {
        {"ru", "cyrillic", false}, {"ja", "asia", false}, {"ar", "arabic", true}, {"fr", "latin", false}};
    for (const auto& c : cases) {
        // Drops the notices from adding the controls and from the previous language.
        calls.clear();
        game::LanguageSwitch::set_language(c.code);
        EXPECT_EQ(eng::Translations::instance().locale(), c.code);
        ASSERT_TRUE(game::LanguageSwitch::theme());
        EXPECT_EQ(game::LanguageSwitch::theme()->default_font(),
                  game::StaticScripts::get_font_by_group(c.group))
            << c.code;
        EXPECT_EQ(eng::Gui::global().default_rtl(), c.right_to_left) << c.code;
        // The theme's own change notice may come first; the walk then reaches every control once more, each
        // before its children.
        ASSERT_GE(calls.size(), 6u);
        // Three controls with a theme and a locale notice each make six entries, and the last six
        // are the walk. The size check above must come first, since stepping back six from the end
        // of a shorter list is undefined.
        Calls walk(calls.end() - 6, calls.end());
        EXPECT_EQ(walk, (Calls{"Outer theme", "Outer locale", "Inner theme", "Inner locale", "Second theme",
                               "Second locale"}));
    }
}

// Asks for "fr" while the arguments say "de". Checking a translated text as well shows that the
// German table is in use, not just the German locale name.
TEST_F(LanguageSwitchTest, ALangArgumentWinsOverEveryChoice) {
    eng::Os::set_user_args({"--lang", "de"});
    game::LanguageSwitch::set_language("fr");
    EXPECT_EQ(eng::Translations::instance().locale(), "de");
    EXPECT_EQ(eng::Translations::instance().translate("LANGUAGE NAME"), "Deutsch");
}

}  // namespace
