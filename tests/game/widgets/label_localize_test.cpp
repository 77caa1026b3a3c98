/*
 * Checks how LabelLocalize fills its text from a translation key, marks keys it cannot translate,
 * and refreshes on a locale change or on being shown. The text is read right after the label joins
 * the layer or the locale changes, with no frame run in between.
 */
#include "game/widgets/label_localize.h"

#include <string>

#include "engine/core/log.h"
#include "tests/game/widgets/widget_fixture.h"

namespace {

using game::LabelLocalize;

class LabelLocalizeTest : public WidgetFixture {};

// A translation equal to its key counts as missing, just like a key with no entry: both get the
// "#" mark and a log line. Without a key the scene's text is left alone and nothing is logged.
TEST_F(LabelLocalizeTest, TextFromTheKeyAndMarksOfMissingOnes) {
    struct Case {
        const char* what;
        std::string key;
        std::string scene_text;
        std::string shown;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"translated", "PLAY", "", "Play", {}},
        {"no translation", "NO_SUCH_KEY", "", "#NO_SUCH_KEY", {"Translation key not found:NO_SUCH_KEY"}},
        {"translation that is the key itself", "SAME", "", "#SAME", {"Translation key not found:SAME"}},
        {"no key keeps the scene's text", "", "Version 1.0", "Version 1.0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before the label joins the layer, since that is when a missing key is logged.
        eng::LogCapture capture;
        // Built apart from the layer so that the scene's text is in place before the label enters
        // the tree and translates.
        auto made = std::make_unique<LabelLocalize>("Label", c.key);
        made->set_text(c.scene_text);
        auto* label = static_cast<LabelLocalize*>(layer->add_child(std::move(made)));
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(capture.lines(), c.log);
        layer->remove_child(label);
    }
}

// Nothing is connected by hand here: the label follows the locale by itself, through one change
// after another.
TEST_F(LabelLocalizeTest, TranslatesAgainWhenTheLocaleChanges) {
    auto* label = layer->add<LabelLocalize>("Label", "BACK");
    EXPECT_EQ(label->text(), "Back");
    eng::Translations::instance().set_locale("fr");
    EXPECT_EQ(label->text(), "Retour");
    eng::Translations::instance().set_locale("ar");
    EXPECT_EQ(label->text(), "رجوع");
}

TEST_F(LabelLocalizeTest, ShowingRefreshesTheTextOnlyWhileVisible) {
    auto* label = layer->add<LabelLocalize>("Label", "PLAY");
    // The test makes this connection itself, so the handler runs on the hide as well as on the
    // show. Only the show may replace the text.
    label->visibility_changed.connect([label] { label->_on_visibility_changed(); });
    label->set_text("stale");
    label->hide();
    EXPECT_EQ(label->text(), "stale");
    label->show();
    EXPECT_EQ(label->text(), "Play");
}

}  // namespace
