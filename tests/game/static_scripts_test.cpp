#include "game/static_scripts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using game::StaticScripts;

TEST(StaticScriptsTest, EaseInOutFollowsTheHalfCosineAndClamps) {
    const struct {
        double t, expected;
    } cases[] = {{-0.5, 0.0}, {0.0, 0.0},       {0.1, 0.024472}, {0.25, 0.146447},
                 {0.5, 0.5},  {0.75, 0.853553}, {1.0, 1.0},      {1.5, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(StaticScripts::ease_in_out(c.t), c.expected, 1e-6) << c.t;
}

TEST(StaticScriptsTest, SupportedExpansionsFollowTheFeatureTags) {
    const struct {
        std::set<std::string> tags;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"zandrel", "bormish"}},     {{"pc"}, {"zandrel", "bormish"}},      {{"zandrel"}, {"zandrel"}},
        {{"bormish", "pc"}, {"bormish"}}, {{"zandrel", "bormish"}, {"bormish"}},
    };
    for (const auto& c : cases) {
        auto has = [&](std::string_view tag) { return c.tags.count(std::string(tag)) > 0; };
        EXPECT_EQ(StaticScripts::supported_expansions(has), c.expected);
    }
}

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
