// The language screen: one button per shipped language in its own name, the focus on the current one, and a
// choice that sets the locale, stores and saves it, applies it and leads back to the title.
#include "game/menus/group_language_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/canvas_layer.h"
#include "engine/data/translations.h"
#include "engine/data/user_data.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/menus/group_language_scene.h"
#include "game/services/language_switch.h"
#include "game/static_scripts.h"
#include "tests/game/services/frame_harness.h"

namespace {

// Builds the language screen into a running frame, presses its buttons and compares the locale,
// the stored code, the save file, the theme font, the layout direction and the recorded jumps. A
// button belongs to the entry at the same index in GroupLanguageScene::languages(), and the
// helpers and checks rest on that pairing. The locale, the user arguments and the focus are shared
// by the whole process, so SetUp puts the language into a known state and TearDown sets it back.
// The tests compare the whole list of recorded calls, which has to be cleared before the press
// under test.
struct GroupLanguageFixture : ::testing::Test {
    test::FrameEnvironment environment;
    std::unique_ptr<test::RunningFrame> frame;
    // Borrowed from the scene tree, which holds the node as a child; it is valid once SetUp has
    // run.
    game::GroupLanguageController* language = nullptr;

    void SetUp() override {
        // The frame comes first because it brings its own small set of translations. The content
        // root and the load below replace that set, and in the other order the shipped languages
        // would be lost again.
        frame = std::make_unique<test::RunningFrame>();
        // The shipped translations and fonts; the frame's own fixture has two languages only.
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::Translations::instance().load(PATCHWORK_TEST_CONTENT_DIR);
        game::LanguageSwitch::set_language("en");
        auto* scene = frame->tree->root()->find("GameScene");
        language =
            static_cast<game::GroupLanguageController*>(scene->add_child(game::GroupLanguageScene::build()));
        // Lets the start of the game play out, then drops the calls recorded on the way, so that a
        // test sees the jumps it caused itself.
        frame->tree->run_for(6.0);
        frame->calls.clear();
    }
    void TearDown() override {
        // The arguments are cleared before the language is set, because a --lang argument outranks
        // set_language and would carry its locale into the next test.
        eng::Os::set_user_args({});
        game::LanguageSwitch::set_language("en");
        eng::TextureCache::clear();
    }

    // Finds the button through the index of the code in the language list. An unknown code records
    // a failure, which does not stop the test, and gives null.
    eng::Button* button(const std::string& code) {
        const auto& list = game::GroupLanguageScene::languages();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) return language->button_language[i];
        ADD_FAILURE() << "no button for " << code;
        return nullptr;
    }
    // Reads the save file from disk afresh at each call, so a match proves that the choice was
    // written out and not just held in memory.
    std::string saved_text() {
        auto path = eng::UserData::resolve(frame->save->save_file_path);
        std::ifstream in(*path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(GroupLanguageFixture, EveryShippedLanguageHasAButtonInItsOwnName) {
    const auto& list = game::GroupLanguageScene::languages();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(language->button_language.size(), list.size());
    std::vector<std::string> codes;
    for (const auto& entry : list) codes.push_back(entry.code);
    // The equality below depends on order, while the list is in the order of the buttons, so the
    // codes are sorted first.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, eng::Translations::instance().available_locales());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].code);
        // Each language is made current in turn, so its own file supplies the expected caption:
        // with "de" set, LANGUAGE NAME has to give the same "Deutsch" that the button shows. The
        // font group in the list is held against the file in the same way.
        eng::Translations::instance().set_locale(list[i].code);
        EXPECT_EQ(language->button_language[i]->text(),
                  eng::Translations::instance().translate("LANGUAGE NAME"));
        EXPECT_EQ(eng::Translations::instance().translate("FONTGROUP"), list[i].font_group);
    }
    // Captions are not translated: they stay what they are in any language.
    game::LanguageSwitch::set_language("ja");
    EXPECT_EQ(button("de")->text(), "Deutsch");
}

TEST_F(GroupLanguageFixture, OpeningFocusesTheCurrentLanguage) {
    for (const char* code : {"en", "ar", "ja", "pt_BR", "ru"}) {
        SCOPED_TRACE(code);
        game::LanguageSwitch::set_language(code);
        language->show_group();
        EXPECT_TRUE(language->is_visible());
        EXPECT_TRUE(language->ui->is_visible());
        EXPECT_TRUE(language->text_header->is_visible());
        EXPECT_TRUE(language->button_ok->is_visible());
        for (eng::Button* b : language->button_language) EXPECT_TRUE(b->is_visible()) << b->name();
        EXPECT_EQ(eng::Gui::global().focus_owner(), button(code));
        language->hide_group();
    }
}

TEST_F(GroupLanguageFixture, WithNoCaptionMatchingTheFirstButtonTakesTheFocus) {
    button("de")->grab_focus();
    // show_group finds the button to focus by its caption. The language is English here, so
    // renaming that button leaves nothing to match, and the first button has to take the focus.
    button("en")->set_text("Anglais");
    language->show_group();
    EXPECT_EQ(eng::Gui::global().focus_owner(), language->button_language.front());
}

TEST_F(GroupLanguageFixture, HidingHidesEveryButtonAndTheScreen) {
    language->show_group();
    language->hide_group();
    EXPECT_FALSE(language->is_visible());
    EXPECT_FALSE(language->ui->is_visible());
    EXPECT_FALSE(language->text_header->is_visible());
    EXPECT_FALSE(language->button_ok->is_visible());
    for (eng::Button* b : language->button_language) EXPECT_FALSE(b->is_visible()) << b->name();
}

TEST_F(GroupLanguageFixture, AChoiceSetsStoresSavesAppliesAndReturns) {
    // Per case: the code pressed, the code expected in the save, the font group of its script and
    // whether the layout turns right to left.
    const struct {
        const char* code;
        const char* stored;
        const char* group;
        bool right_to_left;
    } cases[] = {
        {"ar", "ar", "arabic", true},
        {"ru", "ru", "cyrillic", false},
        {"ko", "ko", "hangul", false},
        // The system's own language is stored as none, so a later start follows the device.
        {"en", "", "latin", false},
    };
    // The cases share one screen and run in order. Russian straight after Arabic shows that the
    // mirroring is taken back, and English at the end shows that an earlier stored code is
    // replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        frame->calls.clear();
        language->show_group();
        button(c.code)->press();
        EXPECT_EQ(eng::Translations::instance().locale(), c.code);
        EXPECT_EQ(frame->save->data->language_code(), c.stored);
        // Looks for the exact pair in the file, for Russian "language_code": "ru", so another
        // field holding the same code cannot satisfy it.
        EXPECT_NE(saved_text().find(std::string("\"language_code\": \"") + c.stored + "\""),
                  std::string::npos)
            << "saved at once";
        EXPECT_EQ(game::LanguageSwitch::theme()->default_font(),
                  game::StaticScripts::get_font_by_group(c.group));
        EXPECT_EQ(eng::Gui::global().default_rtl(), c.right_to_left);
        EXPECT_EQ(language->text_header->text(), eng::Translations::instance().translate("CHOOSE_LANGUAGE"))
            << "the heading follows at once";
        EXPECT_EQ(frame->calls, (test::Calls{"jump_to_title(GroupLanguage)"}));
        language->hide_group();
    }
}

TEST_F(GroupLanguageFixture, ALangArgumentKeepsItsLanguageButTheChoiceIsSaved) {
    eng::Os::set_user_args({"--lang", "fr"});
    game::LanguageSwitch::set_language("en");
    // The argument decides the running locale and the press decides the save: the locale stays
    // "fr" while "de" is stored and written.
    button("de")->press();
    EXPECT_EQ(eng::Translations::instance().locale(), "fr");
    EXPECT_EQ(frame->save->data->language_code(), "de");
    EXPECT_NE(saved_text().find("\"language_code\": \"de\""), std::string::npos);
}

TEST_F(GroupLanguageFixture, OkReturnsWithoutAChange) {
    language->show_group();
    language->button_ok->press();
    // The same single jump as after a choice, but the locale and the stored code keep the values
    // they had before the press.
    EXPECT_EQ(frame->calls, (test::Calls{"jump_to_title(GroupLanguage)"}));
    EXPECT_EQ(eng::Translations::instance().locale(), "en");
    EXPECT_EQ(frame->save->data->language_code(), "");
}

}  // namespace
