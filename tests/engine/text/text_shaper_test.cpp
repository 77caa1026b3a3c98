/*
 * Shapes short strings in several scripts through a chain of three fonts and checks which face
 * supplied the glyphs, how Arabic letters join and in what visual order a right-to-left line comes
 * out. The fixture loads and links the fonts anew for each test; the cases pass decoded UTF-32
 * text to the shaper and read back face, index, cluster and x. The last tests do without the
 * fixture and load font files directly, looking at the null result, the logged line or the shared
 * face.
 */
#include "engine/text/text_shaper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace {

std::string font_file(const char* name) {
    return std::string(PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/") + name;
}

// A Latin font falling back to Arabic and then to the CJK face, as the game's latin group does.
class ShaperTest : public testing::Test {
  protected:
    void SetUp() override {
        latin = eng::Font::load(font_file("latin.ttf"));
        arabic = eng::Font::load(font_file("arabic.ttf"));
        asia = eng::Font::load(font_file("asia_hangul.ttf"));
        // Ends the set-up when a font did not load, since the lines below dereference these
        // pointers.
        ASSERT_TRUE(latin && arabic && asia);
        // Built from the faces of latin, not from a second load, so tests can compare a glyph's
        // face pointer with the primary face of a single font. The order of the fallbacks matters:
        // Arabic is asked before the CJK face.
        chain = std::make_shared<eng::Font>(latin->faces());
        chain->add_fallback(*arabic);
        chain->add_fallback(*asia);
    }
    eng::ShapedLine shape(const std::string& text, bool rtl) {
        std::u32string cps = eng::utf8::decode(text);
        return eng::TextShaper::shape(*chain, 24, cps, 0, rtl);
    }
    std::shared_ptr<eng::Font> latin, arabic, asia, chain;
};

TEST_F(ShaperTest, EachScriptIsDrawnByTheFirstFaceThatHasIt) {
    struct Case {
        const char* text;
        eng::Font* font;
    };
    const Case cases[] = {
        {"Play", latin.get()},  {"Играть", latin.get()}, {"العب", arabic.get()},
        {"あそぶ", asia.get()}, {"플레이", asia.get()},  {"开始游戏", asia.get()},
    };
    for (const Case& c : cases) {
        eng::ShapedLine line = shape(c.text, eng::TextShaper::detect_rtl(eng::utf8::decode(c.text)));
        // An empty line would otherwise pass, because the loop below would have nothing to check.
        ASSERT_FALSE(line.glyphs.empty()) << c.text;
        for (const eng::ShapedGlyph& g : line.glyphs) {
            EXPECT_EQ(g.face, c.font->primary()) << c.text;
            // Index 0 is the glyph a font draws for characters it lacks.
            EXPECT_NE(g.index, 0u) << c.text << ": a missing-glyph box was drawn";
        }
        EXPECT_GT(line.width, 0.0f);
    }
}

TEST_F(ShaperTest, ArabicLettersJoin) {
    // One letter alone takes its isolated form; three in a row take initial, medial and final forms.
    eng::ShapedLine alone = shape("ب", true);
    // The same letter three times, so any difference between the glyphs comes from their place in
    // the word.
    eng::ShapedLine joined = shape("ببب", true);
    ASSERT_EQ(alone.glyphs.size(), 1u);
    ASSERT_EQ(joined.glyphs.size(), 3u);
    for (const eng::ShapedGlyph& g : joined.glyphs) {
        EXPECT_NE(g.index, alone.glyphs[0].index);
    }
    EXPECT_NE(joined.glyphs[0].index, joined.glyphs[1].index);
    EXPECT_NE(joined.glyphs[1].index, joined.glyphs[2].index);
}

TEST_F(ShaperTest, ArabicRunsRightToLeftWithDigitsInOrder) {
    // "pieces 12 of 30": the words read right to left, each number left to right.
    std::u32string text = eng::utf8::decode("القطع 12 من 30");
    ASSERT_TRUE(eng::TextShaper::detect_rtl(text));
    eng::ShapedLine line = eng::TextShaper::shape(*chain, 24, text, 0, true);
    std::u32string visual;
    for (const eng::ShapedGlyph& g : line.glyphs) {
        // The cluster is the index of the glyph's code point in the text, so walking the glyphs
        // from left to right spells the line as the eye meets it.
        visual.push_back(text[g.cluster]);
    }
    std::string seen = eng::utf8::encode(visual);
    // Seen from the left: "30", the word for "of" (letters reversed), "12", then "pieces" (reversed).
    std::string digits;
    for (char32_t c : visual) {
        if (c >= U'0' && c <= U'9') {
            digits.push_back(static_cast<char>(c));
        }
    }
    // In text order the digits would read 1230, and with every character reversed 0321. Only
    // reversing the runs while keeping each number intact gives 3012.
    EXPECT_EQ(digits, "3012") << seen;
    EXPECT_EQ(visual.front(), U'3') << seen;
    EXPECT_EQ(visual.back(), U'ا') << seen;  // the first letter of the text ends at the right edge
    // Glyphs advance left to right without overlapping runs.
    for (std::size_t i = 1; i < line.glyphs.size(); ++i) {
        EXPECT_GE(line.glyphs[i].x, line.glyphs[i - 1].x - 0.01f);
    }
}

// Digits and punctuation have no strong direction, so "12 العب" is decided by its first Arabic
// letter. Text with no strong character, the empty string included, counts as left to right.
TEST_F(ShaperTest, ParagraphDirectionFollowsTheFirstStrongCharacter) {
    struct Case {
        const char* text;
        bool rtl;
    };
    const Case cases[] = {
        {"Play", false}, {"العب", true}, {"12 العب", true},    {"« Play", false},
        {"", false},     {"123", false}, {"Play العب", false}, {"أ Play", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::TextShaper::detect_rtl(eng::utf8::decode(c.text)), c.rtl) << c.text;
    }
}

TEST(FontTest, MissingFileIsAClearError) {
    eng::LogCapture capture;
    EXPECT_EQ(eng::Font::load("/nonexistent/fonts/latin.ttf"), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "Font file missing: /nonexistent/fonts/latin.ttf");
}

TEST(FontTest, FileThatIsNoFontIsAClearError) {
    eng::LogCapture capture;
    // A file that exists but holds plain text, so loading gets past the missing-file check and
    // fails on the contents.
    std::string file = PATCHWORK_TEST_BINARY_DIR "/CMakeCache.txt";
    EXPECT_EQ(eng::Font::load(file), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "Font file is not a readable font (face 0): " + file);
}

TEST(FontTest, OneFileIsOpenedOnce) {
    auto a = eng::Font::load(font_file("latin.ttf"));
    auto b = eng::Font::load(font_file("latin.ttf"));
    ASSERT_TRUE(a && b);
    // The first font is still held during the second load, and both must point at the same face.
    EXPECT_EQ(a->primary(), b->primary());
}

}  // namespace
