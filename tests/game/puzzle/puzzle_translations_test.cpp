// Every shipped language has the puzzle's texts, with the place-holders the finale fills in, and a name for
// every patchwork that a puzzle unlocks.
#include <gtest/gtest.h>

#include "engine/data/translations.h"
#include "game/puzzle/group_puzzle_game_scene.h"

namespace {

TEST(PuzzleTranslationsTest, EveryLanguageHasTheFinaleAndPromptTexts) {
    auto& translations = eng::Translations::instance();
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    const char* patchworks[] = {"OWL",   "WATERMELON", "GOAT",       "LADYBUG",  "CLOWNFISH", "OCTOPUS",
                                "WHALE", "DOMINO",     "PAINTBRUSH", "PLATYPUS", "VULTURE",   "TRICERATOPS"};
    for (const char* locale :
         {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"}) {
        SCOPED_TRACE(locale);
        translations.set_locale(locale);
        // If the locale resolved to another language, the checks below would pass on that
        // language's texts and hide the gap.
        EXPECT_EQ(translations.resolved_locale(), locale);
        std::vector<std::string> keys = {"PUZZLE_COMPLETED", "STAGE_UNLOCKED", "PUZZLE_REPLAYED",
                                         "GAME_COMPLETED", "GAME_COMPLETED_2"};
        // The prompt keys come from the scene's own list, so a prompt added there is checked here
        // in every language.
        for (const char* key : game::GroupPuzzleGameScene::PROMPT_KEYS) keys.emplace_back(key);
        for (const char* name : patchworks) keys.push_back(std::string("THE_") + name);
        for (const std::string& key : keys) {
            // Both checks are needed: a key can be present with an empty text.
            EXPECT_TRUE(translations.has_translation(key)) << key;
            EXPECT_FALSE(translations.translate(key).empty()) << key;
        }
        for (const char* key : {"STAGE_UNLOCKED", "PUZZLE_REPLAYED"}) {
            // The finale puts a name in place of XXX; a translation without it would lose the
            // name.
            EXPECT_NE(translations.translate(key).find("XXX"), std::string::npos) << key;
        }
    }
    // The translations are one shared instance, so English is set again for tests that run later
    // in the same process.
    translations.set_locale("en");
}

}  // namespace
