/*
 * Checks a set of stateless helpers, mostly through tables of input and expected output: easing,
 * expansion choice, font choice by group and language, and name conversion. The glyph test differs
 * in that it loads real fonts, for which it switches the program-wide content root and puts it
 * back at the end.
 */
#include "game/static_scripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/content_root.h"
#include "engine/text/text_shaper.h"

namespace {

using game::StaticScripts;

// The curve is (1 - cos(pi * t)) / 2, so t = 0.25 gives (1 - 0.707107) / 2 = 0.146447. Outside 0
// to 1 it holds the end values.
TEST(StaticScriptsTest, EaseInOutFollowsTheHalfCosineAndClamps) {
    const struct {
        double t, expected;
    } cases[] = {{-0.5, 0.0}, {0.0, 0.0},       {0.1, 0.024472}, {0.25, 0.146447},
                 {0.5, 0.5},  {0.75, 0.853553}, {1.0, 1.0},      {1.5, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(StaticScripts::ease_in_out(c.t), c.expected, 1e-6) << c.t;
}

// The bormish tag wins even when zandrel is set too; with neither tag both expansions are
// supported, zandrel first. Other tags such as pc play no part.
TEST(StaticScriptsTest, SupportedExpansionsFollowTheFeatureTags) {
    const struct {
        std::set<std::string> tags;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"zandrel", "bormish"}},     {{"pc"}, {"zandrel", "bormish"}},      {{"zandrel"}, {"zandrel"}},
        {{"bormish", "pc"}, {"bormish"}}, {{"zandrel", "bormish"}, {"bormish"}},
    };
    for (const auto& c : cases) {
        // The helper asks about one tag at a time through this callback, so the test needs no
        // global feature state.
        auto has = [&](std::string_view tag) { return c.tags.count(std::string(tag)) > 0; };
        EXPECT_EQ(StaticScripts::supported_expansions(has), c.expected);
    }
}

// Names are matched whole apart from case: the trailing space in the last row is not trimmed and
// leads to the fallback.
TEST(StaticScriptsTest, FontGroupsIgnoreCaseAndFallBackToLatin) {
    const struct {
        const char* group;
        const char* path;
    } cases[] = {
        {"arabic", "assets/fonts/arabic.ttf"},    {"Arabic", "assets/fonts/arabic.ttf"},
        {"ARABIC", "assets/fonts/arabic.ttf"},    {"cyrillic", "assets/fonts/cyrillic.ttf"},
        {"asia", "assets/fonts/asia_hangul.ttf"}, {"Hangul", "assets/fonts/asia_hangul.ttf"},
        {"latin", "assets/fonts/latin.ttf"},      {"", "assets/fonts/latin.ttf"},
        {"klingon", "assets/fonts/latin.ttf"},    {"arabic ", "assets/fonts/latin.ttf"},
    };
    for (const auto& c : cases) EXPECT_EQ(StaticScripts::font_path_by_group(c.group), c.path) << c.group;
}

// Unlisted and empty languages get face 0, the Japanese one. For Chinese the region decides, TW
// giving 3 and HK 4, while plain zh and zh-Hans share face 2 with zh_CN.
TEST(StaticScriptsTest, EachCjkLanguageTakesItsOwnFaceOfTheCollection) {
    const struct {
        const char* language;
        int face;
    } cases[] = {{"ja", 0},    {"ko", 1},    {"ko_KR", 1}, {"zh_CN", 2}, {"zh", 2}, {"zh-Hans", 2},
                 {"zh_TW", 3}, {"zh_HK", 4}, {"en", 0},    {"ar", 0},    {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StaticScripts::cjk_face_for_language(c.language), c.face) << c.language;
}

// Chinese drawn with the Japanese face takes Japanese glyph forms for characters such as these.
TEST(StaticScriptsTest, ChineseTextIsDrawnWithTheSimplifiedChineseGlyphs) {
    const std::filesystem::path before = eng::content_root();
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    // Reduces a shaped text to its glyph indices, so two fonts count as drawing alike only if they
    // agree index for index.
    auto glyphs = [](const eng::Font& font) {
        std::vector<unsigned> out;
        for (const auto& g : eng::TextShaper::shape(font, 32, U"独角兽 兔子 与 心", 0, false).glyphs)
            out.push_back(g.index);
        return out;
    };
    // The Latin group is included because its Chinese characters must follow the language just as
    // the Asian group's do.
    for (const char* group : {"asia", "latin"}) {
        auto japanese = StaticScripts::get_font_by_group(group, "ja");
        auto chinese = StaticScripts::get_font_by_group(group, "zh_CN");
        ASSERT_TRUE(japanese && chinese) << group;
        auto simplified = eng::Font::load(PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/asia_hangul.ttf", 2);
        ASSERT_TRUE(simplified);
        // Makes sure face 2 of the collection really is the Simplified Chinese one; otherwise the
        // comparison below could agree on a wrong face.
        ASSERT_NE(simplified->primary()->name().find("SC"), std::string::npos)
            << simplified->primary()->name();
        EXPECT_EQ(glyphs(*chinese), glyphs(*simplified)) << group;
        EXPECT_NE(glyphs(*japanese), glyphs(*chinese)) << group;
        const std::vector<unsigned> ja = glyphs(*japanese), zh = glyphs(*chinese);
        // Counting the spaces, positions 1, 7 and 9 of the text are 角, 与 and 心.
        for (std::size_t i : {1u, 7u, 9u}) EXPECT_NE(ja[i], zh[i]) << group << " character " << i;
    }
    eng::set_content_root(before);
}

// Each part between underscores gets a capital first letter and a lower-case rest, so NO_MISSES
// becomes NoMisses; digits stay as they are.
TEST(StaticScriptsTest, SnakeToPascalDropsEmptyPartsAndCapitalises) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"zandrel_4_piece_puzzle", "Zandrel4PiecePuzzle"},
        {"bormish_time_played", "BormishTimePlayed"},
        {"", ""},
        {"_", ""},
        {"__zandrel__no_misses_", "ZandrelNoMisses"},
        {"NO_MISSES", "NoMisses"},
        {"owl", "Owl"},
        {"16", "16"},
    };
    for (const auto& c : cases) EXPECT_EQ(StaticScripts::snake_to_pascal(c.in), c.out) << c.in;
}

}  // namespace
