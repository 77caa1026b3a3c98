/*
 * Loads the shipped theme and small hand-written ones through eng::Theme::load, and checks the
 * styles they hand out, the sharing of loaded files and the one log line that each bad input
 * gives. The tests that judge messages create a LogCapture before the load, so that it holds only
 * what that load reports. The hand-written themes go into a temporary folder, which is also passed
 * as the content root. The last test reads colour text alone, with no theme.
 */
#include "engine/ui/theme.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/record_fields.h"
#include "engine/ui/style_box_flat.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string CONTENT = PATCHWORK_TEST_CONTENT_DIR;

TEST(ThemeTest, TheShippedThemeLoadsCleanlyWithItsNamedStyles) {
    eng::LogCapture capture;
    auto theme = eng::Theme::load(CONTENT + "/theme/theme_quillmere", CONTENT);
    ASSERT_NE(theme, nullptr);
    // The streamed front() runs only when the expectation fails, which means there is a line to
    // show, so it is never called on an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    for (const char* state :
         {"normal", "normal_mirrored", "hover", "pressed", "hover_pressed", "disabled", "focus"}) {
        EXPECT_TRUE(theme->has_stylebox("Button", state)) << state;
    }
    // An unknown state of a known type and an unknown type both have to answer false.
    EXPECT_FALSE(theme->has_stylebox("Button", "hover_mirrored"));
    EXPECT_FALSE(theme->has_stylebox("Nothing", "normal"));
    ASSERT_NE(theme->default_font(), nullptr);
    // The default font reaches every script through its fallbacks.
    EXPECT_GE(theme->default_font()->faces().size(), 3u);
    auto normal = std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme->get_stylebox("Button", "normal"));
    ASSERT_NE(normal, nullptr);
    EXPECT_GT(normal->corner_radius(eng::CORNER_TOP_LEFT), 0.0f);
}

TEST(ThemeTest, AStyleFileIsSharedWhileHeldAndCopiesAreIndependent) {
    auto theme = eng::Theme::load(CONTENT + "/theme/theme_quillmere", CONTENT);
    auto backdrop = eng::StyleBox::load(CONTENT + "/theme/label_accessibility_stylebox");
    ASSERT_TRUE(theme && backdrop);
    // Shared pointers compare by address, so equal contents are not enough here: the theme and the
    // direct load must hand out the same object.
    EXPECT_EQ(theme->get_stylebox("Label", "normal"), backdrop);
    EXPECT_EQ(eng::Theme::load(CONTENT + "/theme/theme_quillmere", CONTENT), theme);
    auto flat = std::dynamic_pointer_cast<eng::StyleBoxFlat>(backdrop);
    // The copy is taken before the colour changes, so it must keep the alpha of 0 it was copied
    // with, while the shared style turns opaque black.
    auto copy = std::dynamic_pointer_cast<eng::StyleBoxFlat>(flat->duplicate());
    flat->set_bg_color(eng::Color(0, 0, 0, 1));
    auto seen = std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme->get_stylebox("Label", "normal"));
    EXPECT_EQ(seen->bg_color(), eng::Color(0, 0, 0, 1));
    EXPECT_EQ(copy->bg_color().a, 0.0f);
}

TEST(ThemeTest, BadFilesAndFieldsAreReportedPrecisely) {
    test::TempFolder dir;
    // With this file the fonts folder exists, so the missing font case lacks only the font itself.
    dir.write("fonts/none.txt", "");
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        std::string message;
    };
    const Case cases[] = {
        {"not JSON", "{\"type\": \"Theme\",\n \"types\": {\n  \"Button\": [}\n}", false,
         "line 3: not valid JSON"},
        {"not a theme", R"({"type": "StyleBoxFlat"})", false,
         "should hold a record of type \"Theme\", found \"StyleBoxFlat\""},
        {"no record", "[1, 2]", false, "holds no record object"},
        {"missing font", R"({"type": "Theme", "default_font": "fonts/missing.ttf"})", false,
         "font file missing: "},
        {"bad colour", R"({"type": "Theme", "types": {"Label": {"colors": {"font_color": "red"}}}})", true,
         "Label colors.font_color: should be a colour \"#RRGGBBAA\", got \"red\""},
        {"bad style field",
         R"({"type": "Theme", "types": {"Panel": {"styles": {"panel": {"type": "StyleBoxFlat", "corner_radius": [1, 2]}}}}})",
         true, "Panel styles.panel: field 'corner_radius' should be a number or a list of four numbers"},
        {"unknown style type",
         R"({"type": "Theme", "types": {"Panel": {"styles": {"panel": {"type": "Round"}}}}})", true,
         "a style should be a record of type \"StyleBoxFlat\" or \"StyleBoxEmpty\""},
        {"unknown group", R"({"type": "Theme", "types": {"Panel": {"sounds": {"a": 1}}}})", true,
         "unknown group 'sounds'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case writes a file of its own, theme0 to theme7, so no case can read or name the
        // file of another.
        std::string name = "theme" + std::to_string(n++);
        dir.write(name, c.text);
        eng::LogCapture capture;
        auto theme = eng::Theme::load(dir / name, dir.path());
        EXPECT_EQ(theme != nullptr, c.loads) << c.what;
        // This has to stop the test before lines()[0] is read from an empty list.
        ASSERT_EQ(capture.lines().size(), 1u) << c.what;
        EXPECT_NE(capture.lines()[0].find(c.message), std::string::npos)
            << c.what << ": " << capture.lines()[0];
        // A theme that loads need only be named by its file name in the message; one that fails
        // must be named by its full path.
        EXPECT_NE(capture.lines()[0].find(c.loads ? name : (dir / name).string()), std::string::npos)
            << c.what << ": the message names the file";
    }
    eng::LogCapture capture;
    EXPECT_EQ(eng::Theme::load(dir / "absent", dir.path()), nullptr);
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"Theme: cannot read the file " + (dir / "absent").string()});
}

TEST(ThemeTest, ColoursReadAsRgbOrRgba) {
    struct Case {
        const char* text;
        bool ok;
        eng::Color color;
    };
    // Six digits get full alpha and small letters are accepted. Five digits, a missing hash and
    // letters outside A to F are refused.
    const Case cases[] = {
        {"#FF000080", true, eng::Color::hex(0xFF000080)},
        {"#00ff00", true, eng::Color(0, 1, 0, 1)},
        {"#12345", false, {}},
        {"123456", false, {}},
        {"#GG000000", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = eng::record_fields::parse_color(c.text);
        // Ends the test on a mismatch, so the value below is read only when there is one.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*parsed, c.color) << c.text;
        }
    }
}

}  // namespace
