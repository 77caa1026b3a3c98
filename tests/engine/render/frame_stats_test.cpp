#include "engine/render/frame_stats.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct StatsCase {
    const char* name;
    // Moments at which frames end, in seconds.
    std::vector<double> ends;
    float fps;
    double worst_ms;
};
void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

std::vector<double> steady(double from, double to, double step) {
    std::vector<double> ends;
    for (double t = from; t < to + step * 0.5; t += step) ends.push_back(t);
    return ends;
}

class FrameStatsRule : public testing::TestWithParam<StatsCase> {};

TEST_P(FrameStatsRule, CountsTheLastWholeSecond) {
    const StatsCase& c = GetParam();
    eng::FrameStats stats;
    for (double t : c.ends) stats.frame_ended(t);
    EXPECT_FLOAT_EQ(stats.fps(), c.fps);
    EXPECT_NEAR(stats.worst_frame_ms(), c.worst_ms, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameStatsRule,
    testing::Values(
        StatsCase{"no_frame_yet", {}, 0.0f, 0.0},
        // Until a whole second has gone there is no rate, but the worst frame shows at once.
        StatsCase{"first_second_under_way", {0.0, 0.25, 0.75}, 0.0f, 500.0},
        StatsCase{"four_a_second", steady(0.0, 2.0, 0.25), 4.0f, 250.0},
        // A stall shows as the worst frame while its second is under way and through the next whole one.
        StatsCase{"stall_under_way", {0.0, 0.25, 0.5, 0.75, 1.0, 1.75}, 4.0f, 750.0},
        StatsCase{"stall_in_the_last_second", {0.0, 0.25, 0.5, 0.75, 1.0, 1.75, 2.0, 2.25}, 2.0f, 750.0},
        StatsCase{"stall_forgotten_after_a_second",
                  {0.0, 0.5, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0},
                  4.0f,
                  250.0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
