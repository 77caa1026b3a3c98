// The title's and the success screen's texts exist in every shipped language, and the piece count's
// placeholder survives translation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/data/translations.h"

namespace {

TEST(TitleTranslations, EveryTextInEveryShippedLanguage) {
    const char* locales[] = {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"};
    const char* keys[] = {"PLAY",
                          "KEEP_PLAYING",
                          "SOLVE_PUZZLE",
                          "1_MORE_PUZZLE_PIECE",
                          "999_MORE_PUZZLE_PIECES",
                          "QUIT",
                          "OPTIONS",
                          "ACHIEVEMENTS",
                          "LANGUAGE",
                          "REPLAY",
                          "EXPANSION",
                          "TIME_TAKEN",
                          "MISTAKES_MADE",
                          "HINTS_USED",
                          "OBJECTS_FOUND",
                          "AWARD_EXCELLENT",
                          "AWARD_NICE",
                          "AWARD_OK",
                          "YOU_WON_A_PUZZLE_PIECE"};
    eng::Translations& translations = eng::Translations::instance();
    // Capturing starts before the load, so what the load logs is collected along with what the
    // lookups log, ready for the checks at the end.
    eng::LogCapture log;
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    for (const char* locale : locales) {
        translations.set_locale(locale);
        // A locale that resolved to another one would have the key checks reading that other
        // language's texts, so the test stops here instead of going on.
        ASSERT_EQ(translations.resolved_locale(), locale);
        for (const char* key : keys) {
            EXPECT_TRUE(translations.has_translation(key)) << locale << ": " << key;
            // A key can be present with an empty text, which the check above would let through.
            EXPECT_FALSE(translations.translate(key).empty()) << locale << ": " << key;
        }
        // The number is part of the text itself, so a translation that wrote 1000 or spelled the
        // number out would fail here.
        EXPECT_NE(translations.translate("999_MORE_PUZZLE_PIECES").find("999"), std::string::npos) << locale;
    }
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("title/"), std::string::npos) << line;
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("success/"), std::string::npos) << line;
    // The translations are one shared instance, which the loop leaves on "tr", the last locale in
    // the list.
    translations.set_locale("en");
}

}  // namespace
