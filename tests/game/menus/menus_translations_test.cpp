// The texts of the quit questions and the replay select exist in every shipped language, with no key read
// twice.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/data/translations.h"

namespace {

// Loads the shipped translations and asks each listed language for six keys, then searches the
// captured log for complaints about the two folders concerned. The log is captured before the
// load, since that is when the files are read.
TEST(MenusTranslations, EveryTextInEveryShippedLanguage) {
    const char* locales[] = {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"};
    const char* keys[] = {"QUIT_TO_TITLE", "QUIT_TO_DESKTOP",    "QUIT",
                          "CANCEL",        "CHOOSE_PUZZLE_SIZE", "999_PIECES"};
    eng::Translations& translations = eng::Translations::instance();
    eng::LogCapture log;
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    for (const char* locale : locales) {
        translations.set_locale(locale);
        // Must hold before any key is read; with another locale in force, that one's texts would
        // be checked under this name.
        ASSERT_EQ(translations.resolved_locale(), locale);
        for (const char* key : keys) {
            EXPECT_TRUE(translations.has_translation(key)) << locale << ": " << key;
            // A key can be present with an empty text, so both are checked.
            EXPECT_FALSE(translations.translate(key).empty()) << locale << ": " << key;
        }
        EXPECT_NE(translations.translate("QUIT_TO_TITLE"), translations.translate("QUIT_TO_DESKTOP"))
            << locale;
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("questions/"), std::string::npos) << line;
        EXPECT_EQ(line.find("puzzle_select/"), std::string::npos) << line;
    }
    translations.set_locale("en");
}

}  // namespace
