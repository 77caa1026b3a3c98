#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_shaper.h"
#include "engine/text/utf8.h"
#include "tests/support/font_chain.h"

namespace {

std::shared_ptr<eng::Font> chain_font() { return test_support::font_chain(); }

std::string line_text(eng::TextLayout& layout, std::size_t i) {
    std::u32string all = eng::utf8::decode(layout.text());
    const eng::ShapedLine& line = layout.lines()[i];
    return eng::utf8::encode(all.substr(line.start, line.end - line.start));
}

TEST(TextLayoutTest, WrapsAtWordsAndBetweenIdeographs) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Play", 0.0f, {"Play"}},
        {"one two three", 0.0f, {"one two three"}},
        {"one two three", 60.0f, {"one", "two", "three"}},
        {"one two three", 120.0f, {"one two", "three"}},
        {"first\nsecond", 0.0f, {"first", "second"}},
        {"first\n\nthird", 0.0f, {"first", "", "third"}},
        // Japanese breaks between characters, but a full stop never starts a line.
        {"あいうえお", 50.0f, {"あい", "うえ", "お"}},
        {"あいうえ。", 50.0f, {"あい", "う", "え。"}},
        // Korean breaks at its spaces, keeping words whole.
        {"게임 시작", 60.0f, {"게임", "시작"}},
    };
    for (const Case& c : cases) {
        eng::TextLayout layout;
        layout.set_font(chain_font());
        layout.set_font_size(20);
        layout.set_text(c.text);
        layout.set_wrap_width(c.width);
        ASSERT_EQ(layout.lines().size(), c.lines.size()) << c.text << " at " << c.width;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(line_text(layout, i), c.lines[i]) << c.text << " at " << c.width;
            if (c.width > 0.0f) {
                EXPECT_LE(layout.lines()[i].width, c.width) << c.text << " line " << i;
            }
        }
    }
}

// An opening bracket or quote stays with what follows it, as Japanese and Chinese typesetting wants.
TEST(TextLayoutTest, OpeningMarksNeverEndALine) {
    std::vector<std::u32string> texts = {
        U"ヒントなしで「すばらしい」を獲得する。",  // the real "no hint" texts
        U"ヒントなしで「すばらしい」！",
        U"不用提示获得“优秀”。",
        U"不用提示也获得了“优秀”！",
    };
    const std::u32string marks = U"「『（(“‘《【[";
    for (char32_t mark : marks) {
        texts.push_back(U"ヒントなしで" + std::u32string(1, mark) + U"すばらしいを獲得");
        texts.push_back(U"不用提示获得" + std::u32string(1, mark) + U"优秀了不用提示");
        texts.push_back(U"Won it " + std::u32string(1, mark) + U"excellent and more");
    }
    for (const std::u32string& text : texts) {
        for (int size = 20; size <= 32; size += 4) {
            for (float width : {120.0f, 200.0f, 300.0f}) {
                eng::TextLayout layout;
                layout.set_font(chain_font());
                layout.set_font_size(size);
                layout.set_text(eng::utf8::encode(text));
                layout.set_wrap_width(width);
                const std::string where = eng::utf8::encode(text) + " at " + std::to_string(int(width)) +
                                          " px, size " + std::to_string(size);
                std::u32string joined;
                for (std::size_t i = 0; i < layout.lines().size(); ++i) {
                    std::u32string line = eng::utf8::decode(line_text(layout, i));
                    ASSERT_FALSE(line.empty()) << where;
                    EXPECT_EQ(marks.find(line.back()), std::u32string::npos)
                        << where << ": line " << i << " ends with an opening mark";
                    joined += line;
                }
                std::u32string without_spaces = text;
                std::erase(without_spaces, U' ');
                std::erase(joined, U' ');
                EXPECT_EQ(joined, without_spaces) << where;
            }
        }
    }
}

TEST(TextLayoutTest, AWordWiderThanTheBoxIsCutWhereItOverflows) {
    eng::TextLayout layout;
    layout.set_font(chain_font());
    layout.set_font_size(20);
    layout.set_text("Unbreakable");
    layout.set_wrap_width(40.0f);
    ASSERT_GE(layout.lines().size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        joined += line_text(layout, i);
        EXPECT_LE(layout.lines()[i].width, 40.0f);
        EXPECT_FALSE(layout.lines()[i].glyphs.empty());
    }
    EXPECT_EQ(joined, "Unbreakable");
}

TEST(TextLayoutTest, LinesStackWithTheirSpacing) {
    eng::TextLayout layout;
    layout.set_font(chain_font());
    layout.set_font_size(20);
    layout.set_text("a\nb\nc");
    float plain = layout.size().y;
    layout.set_line_spacing(5.0f);
    EXPECT_FLOAT_EQ(layout.size().y, plain + 10.0f);
    EXPECT_FLOAT_EQ(layout.line_top(1), layout.line_height(0) + 5.0f);
}

TEST(TextLayoutTest, ShapesAgainOnlyWhenTextFontOrSizeChange) {
    eng::TextLayout layout;
    layout.set_font(chain_font());
    layout.set_text("Play the game");
    layout.lines();
    unsigned passes = layout.shape_passes();
    struct Step {
        const char* what;
        std::function<void(eng::TextLayout&)> change;
        bool reshapes;
    };
    std::string other_dir = PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/";
    auto arabic = eng::Font::load(other_dir + "arabic.ttf");
    const Step steps[] = {
        {"same text", [](eng::TextLayout& l) { l.set_text("Play the game"); }, false},
        {"same size", [](eng::TextLayout& l) { l.set_font_size(16); }, false},
        {"wrap width", [](eng::TextLayout& l) { l.set_wrap_width(50.0f); }, false},
        {"line spacing", [](eng::TextLayout& l) { l.set_line_spacing(3.0f); }, false},
        {"new text", [](eng::TextLayout& l) { l.set_text("Options"); }, true},
        {"new size", [](eng::TextLayout& l) { l.set_font_size(30); }, true},
        {"new font", [&](eng::TextLayout& l) { l.set_font(arabic); }, true},
        {"direction", [](eng::TextLayout& l) { l.set_direction(eng::TextDirection::RTL); }, true},
    };
    for (const Step& step : steps) {
        step.change(layout);
        layout.lines();
        layout.size();
        unsigned expected = passes + (step.reshapes ? 1 : 0);
        EXPECT_EQ(layout.shape_passes(), expected) << step.what;
        passes = layout.shape_passes();
    }
}

TEST(TextLayoutTest, WrappingLeftToRightTextCutsTheShapedLineWithoutShapingAgain) {
    struct Case {
        const char* text;
        bool shapes_lines;
    };
    const Case cases[] = {
        {"one two three four five six", false},
        {"あいうえおかきくけこ", false},
        {"واحد اثنان ثلاثة أربعة خمسة", true},  // right to left: each line is reordered on its own
    };
    for (const Case& c : cases) {
        eng::TextLayout layout;
        layout.set_font(chain_font());
        layout.set_font_size(20);
        layout.set_text(c.text);
        float whole = layout.size().x;
        std::uint64_t before = eng::TextShaper::shape_count();
        layout.set_wrap_width(whole * 0.4f);
        ASSERT_GE(layout.lines().size(), 3u) << c.text;
        EXPECT_EQ(eng::TextShaper::shape_count() > before, c.shapes_lines) << c.text;
        for (const eng::ShapedLine& line : layout.lines()) {
            EXPECT_LE(line.width, whole * 0.4f) << c.text;
            EXPECT_FALSE(line.glyphs.empty()) << c.text;
            EXPECT_NEAR(line.glyphs.front().x, 0.0f, 2.0f) << c.text;
        }
    }
}

TEST(TextLayoutTest, AFallbackAddedToTheFontReshapes) {
    std::string dir = PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/";
    auto font = eng::Font::load(dir + "arabic.ttf");
    eng::TextLayout layout;
    layout.set_font(font);
    layout.set_text("あ");
    EXPECT_EQ(layout.lines()[0].glyphs[0].index, 0u);  // the Arabic face has no kana
    font->add_fallback(*eng::Font::load(dir + "asia_hangul.ttf"));
    EXPECT_NE(layout.lines()[0].glyphs[0].index, 0u);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheirBox) {
    eng::TextLayout layout;
    layout.set_font(chain_font());
    layout.set_text("OK");
    float w = layout.size().x;
    EXPECT_FLOAT_EQ(layout.line_x(0, 100.0f, eng::HorizontalAlignment::LEFT), 0.0f);
    EXPECT_FLOAT_EQ(layout.line_x(0, 100.0f, eng::HorizontalAlignment::RIGHT), 100.0f - w);
    EXPECT_FLOAT_EQ(layout.line_x(0, 100.0f, eng::HorizontalAlignment::CENTER), std::floor((100.0f - w) / 2));
}

TEST(GlyphAtlasTest, RendersEachGlyphOnceIntoThePage) {
    eng::GlyphAtlas atlas;
    eng::FontFace& face = *chain_font()->primary();
    unsigned index = 0;
    for (const auto& g : eng::TextShaper::shape(*chain_font(), 32, U"W", 0, false).glyphs) {
        index = g.index;
    }
    const eng::AtlasGlyph first = atlas.glyph(face, index, 32);
    const eng::AtlasGlyph again = atlas.glyph(face, index, 32);
    const eng::AtlasGlyph outlined = atlas.glyph(face, index, 32, 3);
    EXPECT_EQ(atlas.glyph_count(), 2u);
    ASSERT_EQ(first.page, 0);
    EXPECT_EQ(again.rect, first.rect);
    EXPECT_GT(first.rect.size.x, 10.0f);
    EXPECT_LT(first.offset.y, -10.0f);  // a capital stands above the baseline
    // The outline reaches three pixels beyond the glyph on each side.
    EXPECT_NEAR(outlined.rect.size.x, first.rect.size.x + 6.0f, 1.0f);
    EXPECT_NEAR(outlined.offset.x, first.offset.x - 3.0f, 1.0f);
    int covered = 0;
    const auto& page = atlas.pages()[0];
    for (int y = 0; y < first.rect.size.y; ++y) {
        for (int x = 0; x < first.rect.size.x; ++x) {
            covered += page.coverage[(first.rect.position.y + y) * eng::GlyphAtlas::PAGE_SIZE +
                                     first.rect.position.x + x] > 128;
        }
    }
    EXPECT_GT(covered, 50);
}

TEST(GlyphAtlasTest, SpacesTakeNoRoom) {
    eng::GlyphAtlas atlas;
    auto line = eng::TextShaper::shape(*chain_font(), 32, U" ", 0, false);
    ASSERT_EQ(line.glyphs.size(), 1u);
    EXPECT_EQ(atlas.glyph(*line.glyphs[0].face, line.glyphs[0].index, 32).page, -1);
    EXPECT_GT(line.width, 0.0f);
}

// Glyphs of many sizes fill page after page; the atlas stays within its pages and starts afresh, and what
// is asked after that is rendered again into the fresh pages.
TEST(GlyphAtlasTest, StaysWithinItsPagesAndRendersAgainWhatIsAskedAfterStartingAfresh) {
    eng::GlyphAtlas atlas;
    const auto line =
        eng::TextShaper::shape(*chain_font(), 120, U"独角兽兔子与心あいうえおかきくけこ", 0, false);
    unsigned highest = 0, highest_before_afresh = 0;
    bool started_afresh = false;
    for (int size = 60; size < 260 && !started_afresh; size += 7) {
        for (const auto& g : line.glyphs) {
            const std::size_t pages_before = atlas.pages().size();
            const eng::AtlasGlyph& placed = atlas.glyph(*g.face, g.index, size);
            ASSERT_LE(atlas.pages().size(), eng::GlyphAtlas::MAX_PAGES);
            ASSERT_GE(placed.page, 0);
            ASSERT_LT(placed.page, static_cast<int>(atlas.pages().size()));
            EXPECT_LE(placed.rect.end().x, float(eng::GlyphAtlas::PAGE_SIZE));
            EXPECT_LE(placed.rect.end().y, float(eng::GlyphAtlas::PAGE_SIZE));
            if (!started_afresh && atlas.pages().size() < pages_before) {
                started_afresh = true;
                highest_before_afresh = highest;
            }
            for (const auto& page : atlas.pages()) highest = std::max(highest, page.revision);
        }
    }
    ASSERT_TRUE(started_afresh);
    // The first glyph again: gone with the old pages, rendered into the new ones.
    const std::size_t count = atlas.glyph_count();
    const eng::AtlasGlyph again = atlas.glyph(*line.glyphs[0].face, line.glyphs[0].index, 60);
    EXPECT_EQ(atlas.glyph_count(), count + 1);
    EXPECT_GE(again.page, 0);
    // A fresh page never takes a revision that an uploaded copy of an old page could have.
    for (const auto& page : atlas.pages()) EXPECT_GT(page.revision, highest_before_afresh);
}

}  // namespace
