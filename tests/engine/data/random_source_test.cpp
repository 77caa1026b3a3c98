/*
 * Checks the random source in two modes: seeded draws, which must repeat and fill their range
 * evenly, and scripted draws, which tests queue up to get known results. Seeds are fixed, so the
 * statistical checks give the same outcome on each run.
 */
#include "engine/data/random_source.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomSourceTest, SameSeedSameSequence) {
    eng::RandomSource a(42), b(42), c(43);
    std::vector<std::uint32_t> from_a, from_b, from_c;
    for (int i = 0; i < 8; ++i) {
        from_a.push_back(a.randi());
        from_b.push_back(b.randi());
        from_c.push_back(c.randi());
    }
    EXPECT_EQ(from_a, from_b);
    EXPECT_NE(from_a, from_c);
    // Seeding again starts the sequence over, whatever was drawn before.
    a.seed(42);
    EXPECT_EQ(a.randi(), from_a[0]);
}

TEST(RandomSourceTest, RealsStayInTheirRange) {
    eng::RandomSource random(1);
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 10000; ++i) {
        double v = random.randf_range(-100.0, 100.0);
        low = std::min(low, v);
        high = std::max(high, v);
        ASSERT_GE(v, -100.0);
        // The upper bound is excluded and the lower one is not.
        ASSERT_LT(v, 100.0);
    }
    // One unit is 1/200 of the range, so about 50 of the 10000 draws should fall below -99.
    EXPECT_LT(low, -99.0) << "the whole range is reached";
    EXPECT_GT(high, 99.0);
}

TEST(RandomSourceTest, ModuloPicksEveryIndexAlike) {
    eng::RandomSource random(5);
    std::vector<int> hits(3);
    for (int i = 0; i < 30000; ++i) ++hits[random.randi() % 3];
    // The expected count is 30000 / 3 = 10000 with a standard deviation near 82, so 500 leaves
    // about six deviations of room.
    for (int h : hits) EXPECT_NEAR(h, 10000, 500);
}

TEST(RandomSourceTest, ScriptedDrawsComeFirstThenTheGenerator) {
    eng::RandomSource scripted(9), plain(9);
    scripted.script_ints({4, 0, 7});
    scripted.script_reals({0.25, 0.0});
    EXPECT_EQ(scripted.randi(), 4u);
    // Scripted reals are fractions of the range, not results: 10 + 0.25 * (20 - 10) = 12.5.
    // Integers and reals queue separately, so the calls may alternate.
    EXPECT_DOUBLE_EQ(scripted.randf_range(10.0, 20.0), 12.5);
    EXPECT_EQ(scripted.randi(), 0u);
    EXPECT_DOUBLE_EQ(scripted.randf(), 0.0);
    EXPECT_EQ(scripted.randi(), 7u);
    EXPECT_EQ(scripted.scripted_left(), 0u);
    EXPECT_EQ(scripted.randi(), plain.randi()) << "the script took no draws from the generator";
}

}  // namespace
