// The camera's animated moves: the scripted moves of the transitions and the step zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "game/static_scripts.h"
#include "tests/game/play/camera_main_fixture.h"

namespace {

using camera_test::CameraMainFixture;
using game::CameraMain;

// A binary fraction, so frame times add up exactly.
constexpr double STEP = 1.0 / 64.0;

// Runs the camera's moves on the manual clock, with a known start: limits 1.0 and 3.3, view size
// 3.0, and a position off the origin so that a move back to it shows. A test starts a move with
// one call, advances frames of STEP, and compares size, position and timer halfway or at the end.
// Play is not activated here, as start_play is not called.
class CameraMoves : public CameraMainFixture {
  protected:
    // The base set-up must come first, since it creates the camera and runs its first frame.
    void SetUp() override {
        CameraMainFixture::SetUp();
        camera->set_patchwork_size({4000, 3000}, 1.0);  // widest level 3.3
        camera->_set_orthographic_size(3.0);
        camera->set_position({500, -200});
    }
    // Frames of STEP until the move ends; the count of frames it took.
    int run_move(int limit = 2000) {
        // The limit, 2000 / 64 = 31.25 s, keeps a move that does not end from hanging the test.
        // With no move running the result is 0, which the refused zoom steps rely on.
        int n = 0;
        while (camera->is_moving() && n < limit) {
            frame(STEP);
            ++n;
        }
        return n;
    }
};

struct MoveCase {
    const char* name;
    std::function<void(CameraMain&, double)> start;
    double end_size;  // 0: unchanged, -1: the widest level
    eng::Vec2 end_position;
};

// The title moves end at the fixed size 22, and do_zoom_in and do_zoom_out both end at the widest
// level. zoom_title_speed takes a rate, so it gets 1 / s to last s seconds, and 0 stands in for
// the duration of 0 that cannot be inverted.
TEST_F(CameraMoves, EachMoveEndsExactlyWhereItShouldAfterItsDuration) {
    const MoveCase moves[] = {
        {"do_zoom_in", [](CameraMain& c, double s) { c.do_zoom_in(s); }, -1, {0, 0}},
        {"do_zoom_out", [](CameraMain& c, double s) { c.do_zoom_out(s); }, -1, {0, 0}},
        {"do_zoom_out_in", [](CameraMain& c, double s) { c.do_zoom_out_in(s); }, -1, {0, 0}},
        {"do_scroll",
         [](CameraMain& c, double s) {
             c.do_scroll({-700, 300}, s);
         },
         0.0,
         {-700, 300}},
        {"zoom_title", [](CameraMain& c, double s) { c.zoom_title(s); }, 22.0, {0, 0}},
        {"zoom_title_intro", [](CameraMain& c, double s) { c.zoom_title_intro(s); }, 22.0, {0, 0}},
        {"zoom_title_speed",
         [](CameraMain& c, double s) { c.zoom_title_speed(s > 0 ? 1.0 / s : 0.0); },
         22.0,
         {0, 0}},
    };
    // What the transitions pass, 0.01 s under reduced motion, and 0.
    const double durations[] = {4.0, 3.0, 2.0, 1.0, 0.5, 0.01, 0.0};
    for (const MoveCase& move : moves) {
        for (double seconds : durations) {
            SCOPED_TRACE(testing::Message() << move.name << " over " << seconds << " s");
            // Starting afresh matters: after one move to the widest level at the origin, the next
            // would already be at its target and would pass without moving.
            camera->_set_orthographic_size(3.0);
            camera->set_position({500, -200});
            eng::LogCapture log;
            move.start(*camera, seconds);
            EXPECT_EQ(camera->zoom_timer(), 0.0);
            const int frames_taken = run_move();
            // A move takes at least one frame: 4 s is 256 frames, while 0.01 s (0.64 of a frame)
            // and 0 s both count as 1.
            const double want_frames = std::max(1.0, std::ceil(seconds / STEP));
            EXPECT_NEAR(frames_taken, want_frames, 1.0);
            const double want = move.end_size > 0   ? move.end_size
                                : move.end_size < 0 ? camera->orthographic_max()
                                                    : 3.0;
            // Exact comparison on purpose: the last frame has to land on the target itself, not on
            // an eased value that is off by a rounding.
            EXPECT_EQ(camera->_get_orthographic_size(), want);
            EXPECT_EQ(camera->position(), move.end_position);
            EXPECT_EQ(camera->zoom_timer(), 1.0);
            EXPECT_EQ(camera->zoom_speed(), 1.0);
            EXPECT_FALSE(camera->zoom_out_in());
        }
    }
}

// With no duration and no elapsed time, progress worked out as elapsed / duration would be 0 / 0,
// so the move has to finish without that quotient.
TEST_F(CameraMoves, ZeroDurationEndsEvenInAFrameOfNoTime) {
    camera->do_zoom_in(0.0);
    frame(0.0);
    EXPECT_FALSE(camera->is_moving());
    EXPECT_EQ(camera->_get_orthographic_size(), camera->orthographic_max());
}

// 64 frames are 1 s of 2, where the easing is at one half: (22 + 3.3) / 2 = 12.65. Position gets a
// wider tolerance because its coordinates are floats.
TEST_F(CameraMoves, ZoomInHalfWayIsTheEasedMeanAndHalfTheScroll) {
    camera->_set_orthographic_size(22.0);
    camera->set_position({400, -300});
    camera->do_zoom_in(2.0);
    frames(64, STEP);
    EXPECT_NEAR(camera->_get_orthographic_size(), 12.65, 1e-9);
    EXPECT_NEAR(camera->position().x, 200.0f, 1e-3f);
    EXPECT_NEAR(camera->position().y, -150.0f, 1e-3f);
}

// The bump on top of the eased size is 10 - 10 cos(2 pi t), with t the share of the duration: 10
// at a quarter, 20 at half, 0 at both ends. From 1.5 to 3.3 the halfway size is therefore 2.4 + 20
// = 22.4.
TEST_F(CameraMoves, OutAndInAddsTwentyHalfWayAndNothingAtTheEnds) {
    camera->_set_orthographic_size(1.5);
    camera->do_zoom_out_in(4.0);
    EXPECT_TRUE(camera->zoom_out_in());
    frames(64, STEP);  // a quarter: the eased share plus 10 - 10 cos(pi / 2)
    EXPECT_NEAR(camera->_get_orthographic_size(), 1.5 + 1.8 * game::StaticScripts::ease_in_out(0.25) + 10.0,
                1e-9);
    frames(64, STEP);
    EXPECT_NEAR(camera->_get_orthographic_size(), (1.5 + 3.3) / 2.0 + 20.0, 1e-9);
    run_move();
    EXPECT_EQ(camera->_get_orthographic_size(), camera->orthographic_max());
}

TEST_F(CameraMoves, TitleIntroJumpsTo500AtOnceThenReaches22AtTheOrigin) {
    camera->zoom_title_intro(3.0);
    // Checked before any frame has run, so the jump belongs to the call itself, and zoom_value has
    // to follow the size at once.
    EXPECT_EQ(camera->_get_orthographic_size(), 500.0);
    EXPECT_DOUBLE_EQ(camera->zoom_value(), camera->orthographic_scale() / 500.0);
    frames(96, STEP);  // 1.5 s
    EXPECT_NEAR(camera->_get_orthographic_size(), (500.0 + 22.0) / 2.0, 1e-9);
    // 96 of the 192 frames are used up, so the same number remains.
    EXPECT_NEAR(run_move(), 96, 1);
    EXPECT_EQ(camera->_get_orthographic_size(), 22.0);
    EXPECT_EQ(camera->position(), eng::Vec2(0, 0));
}

// Half of the 1 s move from 1.0 to 3.3 gives 2.15. The frame of no time applies the new move at
// progress 0, which shows that it took its start from the current size and position and not from
// the old move's ends.
TEST_F(CameraMoves, ANewMoveStartsFromWhereTheRunningOneHadGot) {
    camera->_set_orthographic_size(1.0);
    camera->do_zoom_out(1.0);
    frames(32, STEP);
    const double reached = camera->_get_orthographic_size();
    const eng::Vec2 at = camera->position();
    EXPECT_NEAR(reached, 1.0 + 2.3 * 0.5, 1e-9);
    camera->zoom_title(2.0);
    frame(0.0);
    EXPECT_EQ(camera->_get_orthographic_size(), reached);
    EXPECT_EQ(camera->position(), at);
    run_move();
    EXPECT_EQ(camera->_get_orthographic_size(), 22.0);
}

// The first move is dropped an eighth of the way in, with its bump already in the size. A scroll
// keeps the size it finds; if the bump were still applied, it would add 20 at the scroll's halfway
// point, where the size is compared.
TEST_F(CameraMoves, AScrollReplacingTheOutAndInMoveCarriesNoBump) {
    camera->do_zoom_out_in(4.0);
    frames(32, STEP);
    camera->do_scroll({10, 10}, 1.0);
    const double start = camera->_get_orthographic_size();
    frames(32, STEP);
    EXPECT_EQ(camera->_get_orthographic_size(), start);
}

// A positive delta zooms in, towards smaller sizes, and a negative one zooms out. Where started is
// false, to repeats from.
struct StepCase {
    const char* name;
    double from;
    double delta;
    bool started;
    double to;
};

TEST_F(CameraMoves, StepZoomLevelsAndRefusals) {
    // Levels of this picture: 1.0, 1.2697, 1.6122, 2.0470, 2.5991, 3.3.
    const auto& levels = camera->orthographic_zoom_steps();
    // A step goes to the next level in its direction, but a level within 0.005 counts as already
    // reached. From 1.2747 zooming in therefore goes to 1.0, not back to 1.2697. Beyond the widest
    // level, zooming in returns to 3.3 and zooming out is refused, leaving 6.0 as it is.
    const StepCase cases[] = {
        {"in_from_a_level", levels[3], 1.0, true, levels[2]},
        {"out_from_a_level", levels[3], -1.0, true, levels[4]},
        {"in_between_levels", 1.9, 1.0, true, levels[2]},
        {"out_between_levels", 1.9, -1.0, true, levels[3]},
        {"in_just_above_a_level_skips_it", levels[1] + 0.005, 1.0, true, levels[0]},
        {"out_just_below_a_level_skips_it", levels[4] - 0.005, -1.0, true, levels[5]},
        {"in_from_beyond_the_widest", 6.0, 1.0, true, levels[5]},
        {"in_at_the_closest", levels[0], 1.0, false, levels[0]},
        {"out_at_the_widest", levels[5], -1.0, false, levels[5]},
        {"out_beyond_the_widest", 6.0, -1.0, false, 6.0},
        {"no_delta", 2.0, 0.0, false, 2.0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->_set_orthographic_size(c.from);
        const eng::Vec2 at = camera->position();
        EXPECT_EQ(camera->zoom_with_delta(c.delta), c.started);
        EXPECT_EQ(camera->is_moving(), c.started);
        EXPECT_EQ(run_move(), c.started ? 4 : 0);  // 1/16 s
        EXPECT_EQ(camera->_get_orthographic_size(), c.to);
        EXPECT_EQ(camera->position(), at);
    }
}

TEST_F(CameraMoves, StepZoomIsRefusedWhileAnyMoveRuns) {
    const std::function<void()> moves[] = {
        [&] { camera->zoom_with_delta(1.0); },  [&] { camera->do_zoom_in(2.0); },
        [&] { camera->do_zoom_out_in(4.0); },   [&] { camera->do_scroll({1, 1}, 1.0); },
        [&] { camera->zoom_title_intro(3.0); },
    };
    for (const auto& start : moves) {
        camera->_set_orthographic_size(2.0);
        start();
        // One frame leaves every listed move running, as even the step zoom takes four.
        frame(STEP);
        const double size = camera->_get_orthographic_size();
        const double timer = camera->zoom_timer();
        EXPECT_FALSE(camera->zoom_with_delta(1.0));
        EXPECT_FALSE(camera->zoom_with_delta(-1.0));
        // A refused step must leave the running move alone: neither its size nor its progress may
        // change.
        EXPECT_EQ(camera->_get_orthographic_size(), size);
        EXPECT_EQ(camera->zoom_timer(), timer);
        // Finishes the move so that the next one starts from rest.
        run_move();
    }
}

// The picture is smaller than the view, so the widest level equals the closest and no step has
// anywhere to go.
TEST_F(CameraMoves, SixEqualLevelsRefuseEveryStep) {
    camera->set_patchwork_size({800, 600}, 1.0);
    camera->_set_orthographic_size(1.0);
    for (double level : camera->orthographic_zoom_steps()) EXPECT_EQ(level, 1.0);
    EXPECT_FALSE(camera->zoom_with_delta(1.0));
    EXPECT_FALSE(camera->zoom_with_delta(-1.0));
}

// Fractions go before the halving: 3001 / 2 = 1500.5, where 3001.7 would give 1500.85. The new
// widest level is 1.1 * 2000 / 1000 = 2.2, yet the size stays at 3.0: new limits do not pull the
// view in.
TEST_F(CameraMoves, PatchworkSizeLeavesViewAndPositionAndSetsTheEdges) {
    camera->set_patchwork_size({3001.7f, 2000.2f}, 1.0);
    EXPECT_EQ(camera->patchwork_size_in_pixels(), eng::Vec2i(3001, 2000));
    EXPECT_EQ(camera->patchwork_edge_clamp_br(), eng::Vec2(1500.5f, 1000.0f));
    EXPECT_EQ(camera->patchwork_edge_clamp_tl(), eng::Vec2(-1500.5f, -1000.0f));
    EXPECT_EQ(camera->_get_orthographic_size(), 3.0);
    EXPECT_EQ(camera->position(), eng::Vec2(500, -200));
}

// The closest level is divided by this factor, so 0 would make it infinite and a negative one
// would turn it negative. After a refusal the factor and limits remain usable, and one log line
// names the setting.
TEST_F(CameraMoves, ASpriteScaleFactorOfZeroOrLessIsRefused) {
    for (double factor : {0.0, -2.0, std::nan("")}) {
        eng::LogCapture log;
        camera->set_patchwork_size({4000, 3000}, factor);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("SPRITE_SCALE_FACTOR")) << log.lines().front();
        EXPECT_EQ(camera->sprite_scale_factor(), 1.0);
        EXPECT_EQ(camera->orthographic_min(), 1.0);
        EXPECT_TRUE(std::isfinite(camera->orthographic_max()));
    }
}

// Infinity is in the list because it passes a check for being greater than 0. The size is also a
// divisor for zoom_value, so 0 must not get in.
TEST_F(CameraMoves, ViewSizesThatAreNoPositiveNumberNeverArrive) {
    for (double size : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        eng::LogCapture log;
        camera->_set_orthographic_size(size);
        EXPECT_EQ(camera->_get_orthographic_size(), 3.0);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

}  // namespace
