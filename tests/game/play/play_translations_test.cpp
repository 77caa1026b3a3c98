// Every shipped language names the play's controller prompts.
#include <gtest/gtest.h>

#include "engine/data/translations.h"
#include "game/play/group_game_scene.h"

namespace {

// Switches through twelve locales and looks up each prompt key of the play scene in them.
TEST(PlayTranslationsTest, EveryLanguageHasThePromptTexts) {
    auto& translations = eng::Translations::instance();
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    for (const char* locale :
         {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"}) {
        translations.set_locale(locale);
        // A locale that fell back to another language would still give texts, so the resolved one
        // must be the one asked for.
        EXPECT_EQ(translations.resolved_locale(), locale);
        for (const char* key : game::GroupGameScene::PROMPT_KEYS) {
            std::string text = translations.translate(key);
            EXPECT_FALSE(text.empty()) << locale << " " << key;
            // A text equal to its key counts as untranslated.
            EXPECT_NE(text, key) << locale << " " << key;
        }
    }
    translations.set_locale("en");
}

}  // namespace
