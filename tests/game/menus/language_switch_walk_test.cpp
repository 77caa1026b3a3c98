// Switching the language on the language screen, in the running game: after each switch every visible text
// of the title, the options and a play is in the new language and its script's font, and the interface is
// mirrored for Arabic alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/data/csv_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/group_language_scene.h"
#include "game/play/group_game_controller.h"
#include "game/static_scripts.h"
#include "game/widgets/button_minimum.h"
#include "tests/game/game_run.h"

namespace {

// Every text of a locale, from all its translation files.
const std::set<std::string>& texts_of(const std::string& locale) {
    // Kept for the whole process. Each check compares against all the locales, so without the
    // cache the same files would be read again for every screen of every language.
    static std::map<std::string, std::set<std::string>> cache;
    // One step looks the locale up and adds an empty set if it is new; fresh tells the two apart.
    // The reference stays good while other locales are added, since a map does not move its
    // entries.
    auto [found, fresh] = cache.try_emplace(locale);
    std::set<std::string>& texts = found->second;
    if (!fresh) return texts;
    const std::filesystem::path root = std::filesystem::path(PATCHWORK_TEST_CONTENT_DIR) / "translations";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The texts are spread over folders with one file per locale in each, so the walk gathers
        // each file named, for example, ar.csv. The whole name is compared, and a locale cannot
        // pick up the file of another.
        if (entry.path().filename() != locale + ".csv") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<eng::CsvReader::Row> rows;
        std::string error;
        // A fatal assertion needs a function that returns nothing, so a parse error is recorded
        // here and the walk goes on.
        EXPECT_TRUE(eng::CsvReader::parse(text, rows, error)) << error;
        // Takes the text out of the rows of key and text; the header row and rows of another shape
        // are passed over.
        for (const auto& row : rows)
            if (row.fields.size() == 2 && row.fields[0] != "key") texts.insert(row.fields[1]);
    }
    return texts;
}

class LanguageSwitchWalk : public test::GameRun {
  protected:
    eng::Button* language_button(const std::string& code) {
        const auto& list = game::GroupLanguageScene::languages();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) return language()->button_language[i];
        return nullptr;
    }

    // Checks every visible text under `root`; gives how many showed a text of the locale.
    int check_texts(eng::Node* root, const std::string& locale, const std::string& where) {
        // The texts of every other language that this one does not share.
        const std::set<std::string>& own = texts_of(locale);
        // A word that two languages spell alike is left out, because it is right in both and would
        // otherwise be reported as left over.
        std::set<std::string> foreign;
        for (const auto& other : eng::Translations::instance().available_locales()) {
            if (other == locale) continue;
            for (const auto& t : texts_of(other))
                if (!own.count(t)) foreign.insert(t);
        }
        // FONTGROUP is itself a translated text, so the expected font follows the current locale.
        // The switch has to be done before this check is called.
        const auto font =
            game::StaticScripts::get_font_by_group(eng::Translations::instance().translate("FONTGROUP"));
        const bool rtl = locale == "ar";
        int translated = 0;
        std::vector<eng::Node*> stack{root};
        while (!stack.empty()) {
            eng::Node* node = stack.back();
            stack.pop_back();
            // The children are queued before the node is judged. A plain node that is no control
            // would otherwise cut off the controls below it; those under a hidden parent drop out
            // by is_visible_in_tree.
            for (const auto& child : node->children()) stack.push_back(child.get());
            auto* control = dynamic_cast<eng::Control*>(node);
            if (control == nullptr || !control->is_visible_in_tree()) continue;
            std::string text;
            if (auto* label = dynamic_cast<eng::Label*>(control)) text = label->text();
            if (auto* button = dynamic_cast<eng::Button*>(control)) text = button->text();
            SCOPED_TRACE(where + ": " + control->name() + " \"" + text + "\"");
            // Comes before the skip of empty texts, so that controls without a caption are checked
            // for mirroring too.
            EXPECT_EQ(control->is_layout_rtl(), rtl);
            if (text.empty()) continue;
            // Texts put together at run time match no file; they are not counted, and they do not
            // fail either. The callers ask for a least count, so a screen that shows no translated
            // text cannot pass unnoticed.
            if (own.count(text)) ++translated;
            EXPECT_FALSE(foreign.count(text)) << "left in another language";
            // A button may be tied to the font group of a certain script, and it keeps that font
            // in any language. Controls that are no buttons, and buttons without such a setting,
            // have to use the locale's font.
            const auto* behaviour = dynamic_cast<eng::BaseButton*>(control)
                                        ? game::ButtonMinimum::of(*static_cast<eng::BaseButton*>(control))
                                        : nullptr;
            if (behaviour == nullptr || behaviour->settings().force_font_group.empty())
                EXPECT_EQ(control->get_theme_font(), font) << "in the locale's font";
        }
        return translated;
    }

    // Starts on the title and ends there again, since a choice leads back by itself. Each click
    // waits for the next screen to be ready.
    void choose(const std::string& code) {
        click(*title()->button_language);
        ASSERT_TRUE(run_until([&] { return language_ready(); }, 2.0));
        click(*language_button(code));
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    }
};

TEST_F(LanguageSwitchWalk, TitleOptionsAndAPlayFollowEverySwitch) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    // The game is not restarted between languages. Japanese after Arabic shows that mirroring and
    // font are taken back, and English at the end leads back to the language of the other tests.
    for (const std::string code : {"ar", "ja", "ru", "en"}) {
        SCOPED_TRACE(code);
        choose(code);
        EXPECT_EQ(eng::Translations::instance().locale(), code);
        EXPECT_GE(check_texts(title(), code, "title"), 4) << "Play's two lines, Options, Language, Quit";

        click(*title()->button_options);
        ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
        EXPECT_GE(check_texts(options(), code, "options"), 9) << "the toggles, the language, credits, OK";
        click(*options()->button_ok);
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));

        click(*title()->button_play);
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
        // The play gets half a second after it turns active before its texts are read.
        run(0.5);
        EXPECT_GE(check_texts(play(), code, "play"), 1) << "the objects to find";
        click(*play()->button_back);
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    }
}

}  // namespace
