/*
 * Checks the weighted draw of a name in two ways. The first test counts names over many seeded
 * draws and compares their shares with a table: the newest name weighs as much as the others
 * together, while the current name and "final" get no share. The second feeds fixed random values
 * to lists that hold nothing to draw and expects -1.
 */
#include "game/flow/patchwork_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using game::PatchworkDraw;

// Share of each name over many seeded draws.
std::map<std::string, double> shares(const std::vector<std::string>& unlocked, const std::string& current) {
    std::mt19937_64 random(1234);
    std::map<std::string, double> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        int index = PatchworkDraw::draw(unlocked, current, random());
        EXPECT_GE(index, 0);
        // A negative index must not reach unlocked[index]; the empty map then fails the caller's
        // size check.
        if (index < 0) return {};
        counts[unlocked[index]] += 1.0 / draws;
    }
    return counts;
}

TEST(PatchworkDrawTest, WeightsOverManyDraws) {
    const struct {
        std::vector<std::string> unlocked;
        std::string current;
        std::map<std::string, double> expected;
    } cases[] = {
        {{"owl", "whale", "domino"}, "", {{"owl", 0.25}, {"whale", 0.25}, {"domino", 0.5}}},
        {{"owl", "whale"}, "owl", {{"whale", 1.0}}},
        {{"owl"}, "", {{"owl", 1.0}}},
        {{"owl", "whale", "final"}, "owl", {{"whale", 1.0}}},
        // The newest name is the one just played: the others share evenly.
        {{"owl", "whale", "domino"}, "domino", {{"owl", 0.5}, {"whale", 0.5}}},
        {{"owl", "whale", "domino", "final"},
         "",
         {{"owl", 1.0 / 3}, {"whale", 1.0 / 3}, {"domino", 1.0 / 3}}},
    };
    for (const auto& c : cases) {
        auto got = shares(c.unlocked, c.current);
        // The sizes are compared first, so a name drawn but not expected fails here; the loop
        // below looks only at expected names.
        ASSERT_EQ(got.size(), c.expected.size()) << c.unlocked.size() << " names, current " << c.current;
        // A share of 0.5 over 40000 draws has a standard deviation of 0.0025, so 0.015 leaves six
        // of them.
        for (const auto& [name, share] : c.expected) EXPECT_NEAR(got[name], share, 0.015) << name;
    }
}

TEST(PatchworkDrawTest, NothingAcceptableGivesNoIndex) {
    const struct {
        std::vector<std::string> unlocked;
        std::string current;
    } cases[] = {{{}, ""}, {{"final"}, ""}, {{"owl"}, "owl"}, {{"owl", "final"}, "owl"}, {{""}, ""}};
    for (const auto& c : cases) {
        // Both ends of the 64-bit range are tried, as the answer may not depend on the random
        // value.
        for (uint64_t r : {0ull, 1ull, 7ull, ~0ull})
            EXPECT_EQ(PatchworkDraw::draw(c.unlocked, c.current, r), -1);
    }
}

}  // namespace
