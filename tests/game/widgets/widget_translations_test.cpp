// The common buttons' captions exist in every shipped language.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/translations.h"

namespace {

TEST(WidgetTranslations, EveryCaptionInEveryShippedLanguage) {
    const char* locales[] = {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"};
    const char* keys[] = {"OK", "CANCEL", "BACK"};
    eng::Translations& translations = eng::Translations::instance();
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    for (const char* locale : locales) {
        translations.set_locale(locale);
        // Without this check a locale that fell back to another language would pass on that
        // language's captions. The assertion stops the test at the first such locale.
        ASSERT_EQ(translations.resolved_locale(), locale);
        for (const char* key : keys) {
            EXPECT_TRUE(translations.has_translation(key)) << locale << ": " << key;
            EXPECT_FALSE(translations.translate(key).empty()) << locale << ": " << key;
        }
    }
    translations.set_locale("fr");
    // One known caption shows that the text really is French, which the checks for presence and
    // non-empty text cannot tell.
    EXPECT_EQ(translations.translate("CANCEL"), "Annuler");
}

}  // namespace
