#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/log.h"

namespace {

using eng::FramePacer;
using eng::PacedFrame;
using eng::PaceInput;

constexpr double YIELD_STEP = 20e-6;
constexpr double NEAR = 1e-9;

// Time that moves only by the loop's work, its sleeps (woken `oversleep` late) and its yields.
class FakeClock : public eng::PaceClock {
  public:
    double t = 1000.0;
    double oversleep = 0.0;
    int sleeps = 0;
    double now() override { return t; }
    void sleep_until(double time) override {
        ++sleeps;
        t = std::max(t, time + oversleep);
    }
    void yield() override { t += YIELD_STEP; }
};

struct PaceCase {
    const char* name;
    PaceInput input;
    // The display's refresh as the swap sees it; 0: the swap returns at once.
    double swap_refresh;
    double work;
    // One frame, the 30th, takes this long instead (0: none).
    double slow_work;
    double oversleep;
    // What two seconds of frames show.
    double fps_low, fps_high;
    int draws_per_second_max;
    bool sleeps;
    // No two frames begin closer than this.
    double min_gap;
    // Frames that begin later than a period after a frame that fitted in its period.
    int late_max;
    double max_delta;
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

struct Frame {
    double start;
    PacedFrame paced;
    double duration;
};

class FramePacerRule : public testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerRule, TwoSecondsOfFrames) {
    const PaceCase& c = GetParam();
    eng::LogCapture quiet;
    FakeClock clock;
    clock.oversleep = c.oversleep;
    const double begin = clock.t;
    FramePacer pacer(clock);
    std::vector<Frame> frames;
    while (clock.t < begin + 2.0) {
        PacedFrame paced = pacer.begin_frame(c.input);
        double start = clock.t;
        clock.t += frames.size() == 30 && c.slow_work > 0.0 ? c.slow_work : c.work;
        if (paced.draw && c.swap_refresh > 0.0) {
            double period = 1.0 / c.swap_refresh;
            clock.t = (std::floor(clock.t / period) + 1.0) * period;
        }
        frames.push_back({start, paced, clock.t - start});
    }

    EXPECT_EQ(frames.front().start, begin) << "the first frame waits for nothing";
    double seconds = clock.t - begin;
    double fps = frames.size() / seconds;
    EXPECT_GE(fps, c.fps_low);
    EXPECT_LE(fps, c.fps_high);
    EXPECT_EQ(clock.sleeps > 0, c.sleeps);

    double rate = c.input.refresh_rate > 0.0 ? c.input.refresh_rate : FramePacer::DEFAULT_REFRESH_RATE;
    double period = c.input.hidden ? FramePacer::HIDDEN_PERIOD : 1.0 / rate;
    int draws_in_second = 0, late = 0;
    double second_start = frames.front().start, max_delta = 0.0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        double gap = f.start - frames[i - 1].start;
        SCOPED_TRACE(testing::Message() << "frame " << i);
        EXPECT_GE(gap, c.min_gap - YIELD_STEP);
        // The frame's delta is the time it really took, only capped.
        EXPECT_NEAR(f.paced.delta, std::min(gap, FramePacer::MAX_DELTA), NEAR);
        max_delta = std::max(max_delta, f.paced.delta);
        if (frames[i - 1].duration < period && gap > period + 2.5 * YIELD_STEP) ++late;
        if (f.start >= second_start + 1.0) {
            second_start = f.start;
            draws_in_second = 0;
        }
        draws_in_second += f.paced.draw ? 1 : 0;
        EXPECT_LE(draws_in_second, c.draws_per_second_max);
    }
    EXPECT_LE(late, c.late_max);
    EXPECT_NEAR(max_delta, c.max_delta, 2.5 * YIELD_STEP);
}

constexpr double MS = 0.001;
constexpr double P60 = 1.0 / 60.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerRule,
    testing::Values(
        // The swap waits for the display: nothing to add.
        PaceCase{"vsync_on", {60.0, true, false}, 60.0, 4 * MS, 0, 0, 59, 61, 61, false, P60, 0, P60},
        PaceCase{"vsync_on_144_hz",
                 {144.0, true, false},
                 144.0,
                 4 * MS,
                 0,
                 0,
                 143,
                 145,
                 145,
                 false,
                 1.0 / 144,
                 0,
                 1.0 / 144},
        // A driver that took vsync but does not wait: a few quick frames, then the loop's own pace.
        PaceCase{"vsync_on_but_swap_does_not_wait",
                 {60.0, true, false},
                 0.0,
                 1 * MS,
                 0,
                 0,
                 59,
                 66,
                 70,
                 true,
                 1 * MS,
                 0,
                 P60},
        // Vsync refused (the headless driver) or off: the display's rate, 60 Hz when it does not say.
        PaceCase{"vsync_failed_rate_unknown",
                 {0.0, false, false},
                 0.0,
                 4 * MS,
                 0,
                 0,
                 59,
                 61,
                 61,
                 true,
                 P60,
                 0,
                 P60},
        PaceCase{"vsync_off_75_hz",
                 {75.0, false, false},
                 0.0,
                 4 * MS,
                 0,
                 0,
                 74,
                 76,
                 76,
                 true,
                 1.0 / 75,
                 0,
                 1.0 / 75},
        // Sleeps that come back 1.5 ms late: one late frame, then the loop wakes early enough.
        PaceCase{"vsync_off_late_sleeps",
                 {60.0, false, false},
                 0.0,
                 4 * MS,
                 0,
                 1.5 * MS,
                 59,
                 61,
                 61,
                 true,
                 P60 - 0.5 * MS,
                 1,
                 P60 + 0.5 * MS},
        // A slow frame is followed at once, then the pace goes on: no burst of short frames after it.
        PaceCase{
            "slow_frame", {60.0, false, false}, 0.0, 4 * MS, 40 * MS, 0, 57, 60, 60, true, P60, 0, 40 * MS},
        PaceCase{"slow_frame_with_vsync",
                 {60.0, true, false},
                 60.0,
                 4 * MS,
                 40 * MS,
                 0,
                 57,
                 60,
                 60,
                 false,
                 P60,
                 0,
                 50 * MS},
        PaceCase{"stall_is_capped",
                 {60.0, false, false},
                 0.0,
                 4 * MS,
                 500 * MS,
                 0,
                 43,
                 47,
                 61,
                 true,
                 P60,
                 0,
                 FramePacer::MAX_DELTA},
        // Hidden or minimised: the game ticks at the longest honest step and draws a few frames a second.
        PaceCase{"hidden",
                 {60.0, true, true},
                 60.0,
                 4 * MS,
                 0,
                 0,
                 9.5,
                 10.5,
                 3,
                 true,
                 FramePacer::HIDDEN_PERIOD,
                 0,
                 FramePacer::HIDDEN_PERIOD}),
    [](const auto& info) { return info.param.name; });

TEST(FramePacer, SwapThatDoesNotWaitIsNamedOnce) {
    eng::LogCapture log;
    FakeClock clock;
    FramePacer pacer(clock);
    for (int i = 0; i < 100; ++i) {
        pacer.begin_frame({60.0, true, false});
        clock.t += MS;
    }
    EXPECT_TRUE(pacer.vsync_distrusted());
    EXPECT_EQ(log.count("the swap does not wait for the display although vsync is on"), 1);
}

TEST(FramePacer, WindowShownAgainDrawsAtOnceAtFullRate) {
    FakeClock clock;
    FramePacer pacer(clock);
    for (int i = 0; i < 7; ++i) {
        pacer.begin_frame({60.0, false, true});
        clock.t += MS;
    }
    double hidden_end = clock.t;
    PacedFrame shown = pacer.begin_frame({60.0, false, false});
    EXPECT_TRUE(shown.draw);
    PacedFrame next = pacer.begin_frame({60.0, false, false});
    EXPECT_TRUE(next.draw);
    EXPECT_LT(clock.t - hidden_end, FramePacer::HIDDEN_PERIOD);
}

}  // namespace
