// The camera under the player's hands: taps, drags, pinches, flings, springs, stick and keys, the
// camera's own actions, resolution notices, and the fingers that must never carry into another play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "game/flow/flow_controller.h"
#include "game/play/position_object_at_world.h"
#include "tests/game/play/camera_main_fixture.h"

namespace {

using camera_test::CameraMainFixture;
using game::CameraMain;

// The visible point that shows the camera's own position, whatever the view size. It is also where
// ui_accept taps.
constexpr eng::Vec2 CENTRE{1000, 500};

// Starts each test inside a play. Most input goes through the fixture's helpers followed by a
// frame. Where the `handled` flag matters, a test gives its own event straight to _unhandled_input
// and reads the flag afterwards.
class CameraControl : public CameraMainFixture {
  protected:
    // A finger swept left 20 visible units a frame for six frames, then lifted: the camera flies on.
    void fling_left() {
        press(0, {1000, 500});
        frame();
        // The last step, i = 6, puts the finger at 1000 - 120 = 880. The release comes at that
        // same point, so it adds no movement of its own to the fling.
        for (int i = 1; i <= 6; ++i) {
            drag(0, {1000.0f - 20.0f * i, 500});
            frame();
        }
        release(0, {880, 500});
        frame();
    }
    void SetUp() override {
        CameraMainFixture::SetUp();
        start_play();  // view size 2: one visible unit shows two patchwork units
    }
    // Runs frames of 10 ms until `ms` have passed since the last event.
    void hold_for(int ms) {
        // The remainder gets a shorter frame, so the total is exact: 399 ms runs as 39 frames of
        // 10 ms and one of 9 ms. Rounding up to whole frames would turn it into 400 and cross the
        // limit for a tap.
        for (; ms >= 10; ms -= 10) frame(0.010);
        if (ms > 0) frame(ms / 1000.0);
    }
};

// hold_ms is the whole time from press to release, with the movement included. `back` counts only
// when `moved` is not zero; without it the finger is lifted at the place it moved to.
struct TapCase {
    const char* name;
    int hold_ms;
    eng::Vec2 moved;  // where the finger went right after its press, relative to it
    bool back;        // and came back to its press point before the release
    eng::Vec2 at;     // the press (and release) point
    bool tap;
};

// The cases sit close to each limit. A press of 399 ms taps and one of 400 does not; a move of
// (12, 15), about 19.2 units long, still taps and one of 21 does not. Having once gone too far
// rules out the tap even if the finger returns. A release with a coordinate of exactly 0 never
// taps, while one at 0.5 does.
TEST_F(CameraControl, TapDragAndHold) {
    const TapCase cases[] = {
        {"quick_tap", 100, {0, 0}, false, {700, 300}, true},
        {"held_399_ms", 399, {0, 0}, false, {700, 300}, true},
        {"held_400_ms", 400, {0, 0}, false, {700, 300}, false},
        {"jitter_within_the_threshold", 150, {12, 15}, false, {700, 300}, true},
        {"moved_past_the_threshold", 150, {0, 21}, false, {700, 300}, false},
        {"dragged_and_brought_back", 150, {30, 0}, true, {700, 300}, false},
        {"release_at_x_0", 100, {0, 0}, false, {0, 300}, false},
        {"release_at_y_0", 100, {0, 0}, false, {700, 0}, false},
        {"release_near_the_corner", 100, {0, 0}, false, {0.5f, 0.5f}, true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        taps.clear();
        press(0, c.at);
        // A frame of no length lets the camera see the press without using up any hold time. The
        // same is done after the release, since an ordinary frame there would push the 399 ms case
        // past 400.
        frame(0.0);
        // Each movement step runs one frame of 10 ms, which is taken off here.
        // "dragged_and_brought_back" thus rests 150 - 20 = 130 ms and is still held for 150 in
        // all.
        int left = c.hold_ms;
        if (c.moved != eng::Vec2(0)) {
            drag(0, c.at + c.moved);
            frame(0.010);
            left -= 10;
            if (c.back) {
                drag(0, c.at);
                frame(0.010);
                left -= 10;
            }
        }
        // Resting keeps the fling below its threshold.
        hold_for(left);
        release(0, c.at + (c.back ? eng::Vec2(0) : c.moved));
        frame(0.0);
        // Fatal on purpose of the next line: taps[0] may be read only when there is a tap.
        ASSERT_EQ(taps.size(), c.tap ? 1u : 0u);
        // The tap is reported where the finger was lifted, not where it landed: the jitter case
        // gives (712, 315), not (700, 300).
        if (c.tap) EXPECT_EQ(taps[0], c.at + c.moved);
        EXPECT_EQ(camera->touch_count(), 0);
        frames(30);  // the drag's fling and springs settle before the next case
        camera->set_position({0, 0});
    }
}

TEST_F(CameraControl, OneFingerDragsThePictureAlong) {
    press(0, {600, 400});
    frame();
    const eng::Vec2 under = camera->screen_to_world({600, 400});
    for (int i = 1; i <= 10; ++i) {
        drag(0, {600.0f + 10.0f * i, 400.0f - 5.0f * i});
        frame();
    }
    // The point that was under the finger is under it still.
    EXPECT_NEAR(glm::distance(camera->screen_to_world({700, 350}), under), 0.0f, 1e-3f);
    // The finger went (100, -50) visible units. At view size 2 that is (200, -100) patchwork
    // units, and the camera moves the opposite way to carry the picture along.
    EXPECT_EQ(camera->position(), eng::Vec2(-200, 100));
}

TEST_F(CameraControl, TwoFingersNeverTapAndPinchAroundTheirMidpoint) {
    press(0, {800, 500});
    press(1, {1000, 500});
    frame();
    EXPECT_TRUE(camera->touch(0)->is_dragging());
    EXPECT_TRUE(camera->touch(1)->is_dragging());
    // View size times finger spread, fixed when the pinch begins. Dividing it by the current
    // spread gives the new view size, so a spread of 250 makes 400 / 250 = 1.6.
    EXPECT_EQ(camera->touch_down_size(), 2.0 * 200.0);
    const eng::Vec2 mid_world = camera->screen_to_world({900, 500});

    // Both fingers move out by 25, so their midpoint stays at (900, 500) and the change is pure
    // zoom.
    drag(0, {775, 500});
    drag(1, {1025, 500});
    frame();
    EXPECT_NEAR(camera->_get_orthographic_size(), 2.0 * 200.0 / 250.0, 1e-6);  // spread to zoom in
    // The anchor is brought back under the fingers by the next frame's drag step.
    frame();
    EXPECT_NEAR(glm::distance(camera->screen_to_world({900, 500}), mid_world), 0.0f, 1e-3f);

    release(0, {775, 500});
    frame(0.05);
    release(1, {1025, 500});
    frame(0.05);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraControl, PinchingPastTheLimitsKeepsAShareOfTheExcessAndSpringsBack) {
    const struct {
        const char* name;
        float spread_to;
        double held;  // the view size while held
        double settles;
    } cases[] = {
        // Raw 4.0 past the widest 3.3 keeps a fifth of the excess; raw 0.5 past the closest 1.0 half of it.
        {"past_the_widest", 100.0f, 3.3 + 0.7 * 0.2, 3.3},
        {"past_the_closest", 800.0f, 1.0 - 0.5 * 0.5, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the start back to 2.0, so that each case begins with 2.0 * 200 = 400: a spread of
        // 100 asks for 4.0 and one of 800 for 0.5.
        camera->_set_orthographic_size(2.0);
        press(0, {800, 500});
        press(1, {1000, 500});
        frame();
        drag(1, {800.0f + c.spread_to, 500});
        // Several frames, to show that the held size stays put: neither the share of the excess
        // nor the spring may work on it again each frame while the fingers are down.
        frames(5);
        EXPECT_NEAR(camera->_get_orthographic_size(), c.held, 1e-9);
        release(0, {800, 500});
        release(1, {800.0f + c.spread_to, 500});
        // The spring leaves about 0.79 of the gap per frame, so after 60 frames less than a
        // millionth of it remains, within the tolerance below.
        frames(60);
        EXPECT_NEAR(camera->_get_orthographic_size(), c.settles, 1e-6);
    }
}

TEST_F(CameraControl, AThirdFingerSteersNothingButCanTap) {
    press(2, {500, 500});
    frame();
    drag(2, {900, 900});
    frames(3);
    EXPECT_EQ(camera->position(), eng::Vec2(0, 0));
    EXPECT_EQ(camera->_get_orthographic_size(), 2.0);
    // The finger returns to its press point before it is lifted, so its earlier path, not the
    // distance at release, is what must rule out the tap.
    drag(2, {500, 500});
    frame();
    release(2, {500, 500});
    frame();
    EXPECT_TRUE(taps.empty());  // it moved past the threshold

    press(2, {500, 500});
    frame();
    release(2, {500, 500});
    frame();
    EXPECT_EQ(taps.size(), 1u);

    // Present when fingers 0 and 1 came down together, it is marked a drag like them.
    taps.clear();
    // This finger neither moves nor stays long, so by itself it would tap. The pair landing in the
    // same frame is what prevents it.
    press(2, {500, 500});
    press(0, {800, 500});
    press(1, {1000, 500});
    frame();
    release(2, {500, 500});
    frame();
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraControl, AFlingCarriesOnDecaysAndStopsUnderARestingFinger) {
    fling_left();
    // 20 visible units a frame at view size 2: 40 patchwork units every 1/60 s.
    const eng::Vec2 fling = camera->inertia();
    // The finger went left, so the camera flies right and x is positive.
    EXPECT_NEAR(fling.x, 2400.0f, 100.0f);
    EXPECT_NEAR(fling.y, 0.0f, 1e-3f);
    const float x = camera->position().x;
    frame();
    EXPECT_GT(camera->position().x, x);
    frames(5);  // 0.1 s after the first frame of the fling
    // The speed decays by a factor of e for every 0.1 s. Six frames have passed since `fling` was
    // read, the single one and these five, which leaves exp(-1), about 0.37 of it.
    EXPECT_NEAR(camera->inertia().x / fling.x, std::exp(-10.0 * 6.0 / 60.0), 1e-3);

    // A finger that lands stops the camera at once and, lifted quickly, taps.
    press(0, {1000, 500});
    frame();
    const eng::Vec2 held = camera->position();
    frames(5);
    EXPECT_EQ(camera->position(), held);
    release(0, {1000, 500});
    frame();
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(camera->inertia(), eng::Vec2(0));
}

TEST_F(CameraControl, ScrollingByStickOrKeysCancelsAFling) {
    fling_left();
    // Makes sure there is a fling to cancel; otherwise the zero below would prove nothing.
    ASSERT_GT(glm::length(camera->inertia()), 1000.0f);
    hold("game_up", 1.0f);
    frame();
    EXPECT_EQ(camera->inertia(), eng::Vec2(0));
}

TEST_F(CameraControl, PositionAndZoomSpringsPullBackIntoTheLimits) {
    // No finger: the fraction frame time / 0.08 of the gap closes each frame (79% left at 60 fps).
    camera->set_position({2400, 0});
    camera->_set_orthographic_size(5.0);
    frame();
    // With the numbers in: keep is about 0.79, so the position goes from 2400 to about 2316.7 and
    // the view size from 5.0 to about 4.65.
    const double keep = 1.0 - FRAME / CameraMain::SPRING_TIME;
    EXPECT_NEAR(camera->position().x, 2000.0 + 400.0 * keep, 1e-3);
    EXPECT_NEAR(camera->_get_orthographic_size(), 3.3 + 1.7 * keep, 1e-9);
    // A frame of 0.08 s or more closes all of it, never past.
    frame(0.2);
    EXPECT_EQ(camera->position().x, 2000.0f);
    EXPECT_EQ(camera->_get_orthographic_size(), camera->orthographic_max());
    // Back at view size 2, the drag of 200 visible units below asks for 400 patchwork units, to
    // 2400.
    camera->_set_orthographic_size(2.0);

    // A finger dragging the camera 400 units past the edge shows it half-way back, frame after frame.
    press(0, CENTRE);
    frame();
    drag(0, CENTRE - eng::Vec2(200, 0));
    // The halving must be worked out from the finger's place each time. Applied to its own result
    // it would show 2200, then 2100, then 2050.
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_NEAR(camera->position().x, 2200.0f, 1e-3f);
    }
    release(0, CENTRE - eng::Vec2(200, 0));
    frames(60);
    EXPECT_NEAR(camera->position().x, 2000.0f, 1e-2f);
}

struct StickCase {
    const char* name;
    float right;      // stick deflection to the right
    bool key_right;   // "game_right" held
    float up;         // stick deflection upward
    double fraction;  // of full speed along the resulting direction
};

// The dead zone is cut from the length of the stick vector, the rest is stretched back to 0..1 and
// then squared: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, then 0.25. The diagonal (0.6, 0.8) has length 1
// and so runs at full speed, which a curve applied to each axis would not give. Stick and key
// together make 1.6, capped at 1.
TEST_F(CameraControl, StickCurveDeadZoneAndKeys) {
    ASSERT_FLOAT_EQ(camera->left_stick_deadzone(), 0.2f);
    const StickCase cases[] = {
        {"full", 1.0f, false, 0.0f, 1.0},
        {"at_the_dead_zone", 0.2f, false, 0.0f, 0.0},
        {"six_tenths_is_a_quarter", 0.6f, false, 0.0f, 0.25},
        {"a_key_alone_is_full_speed", 0.0f, true, 0.0f, 1.0},
        {"stick_and_key_add_before_the_cap", 0.6f, true, 0.0f, 1.0},
        {"diagonal", 0.6f, false, 0.8f, 1.0},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->set_position({0, 0});
        hold("left_joystick_right", c.right);
        hold("left_joystick_up", c.up);
        hold("game_right", c.key_right ? 1.0f : 0.0f);
        frame();
        const eng::Vec2 moved = camera->position();
        // Full speed is 800 visible units a second. At view size 2 that is 1600 patchwork units a
        // second, or about 26.7 in one frame.
        EXPECT_NEAR(glm::length(moved), 800.0 * 2.0 * c.fraction * FRAME, 1e-3);
        // Pushing the stick up moves the camera toward negative y.
        if (c.fraction > 0) EXPECT_LE(moved.y, 0.0f);
        // Inputs stay held until set to 0, so they are let go here before the next case.
        hold("left_joystick_right", 0.0f);
        hold("left_joystick_up", 0.0f);
        hold("game_right", 0.0f);
    }
}

TEST_F(CameraControl, ACurveExponentOfOneIsLinear) {
    camera->set_left_stick_curve_exponent(0.5);  // below the range: 1
    EXPECT_EQ(camera->left_stick_curve_exponent(), 1.0);
    hold("left_joystick_right", 0.6f);
    frame();
    // The same 0.6 that gave a quarter with the curve now gives its plain half, (0.6 - 0.2) / 0.8.
    EXPECT_NEAR(camera->position().x, 800.0 * 2.0 * 0.5 * FRAME, 1e-3);
}

TEST_F(CameraControl, AnalogueZoomScalesTheViewAndTheSpringHoldsTheLimits) {
    hold("zoom_out_axis", 1.0f);
    frame();
    // The axis changes the view size by 1.5 times itself a second, so one frame out makes 2.0 *
    // 1.025 = 2.05. One frame in then makes 2.05 * 0.975 = 1.99875, not 2.0 again. Both lie inside
    // the limits, where the spring does nothing.
    const double raw = 2.0 * (1.0 + FRAME * 1.5);
    EXPECT_NEAR(camera->_get_orthographic_size(), raw, 1e-9);
    hold("zoom_out_axis", 0.0f);
    hold("zoom_in_axis", 1.0f);
    frame();
    EXPECT_NEAR(camera->_get_orthographic_size(), raw * (1.0 - FRAME * 1.5), 1e-9);
}

TEST_F(CameraControl, ActionsAreHandledAndStepZoomsPlayASoundOnlyWhenStarted) {
    auto pressed = [](const char* name) {
        eng::InputEventAction e;
        e.action = name;
        e.pressed = true;
        return e;
    };
    eng::InputEventAction in = pressed("zoom_in_step");
    camera->_unhandled_input(in);
    EXPECT_TRUE(in.handled);
    EXPECT_TRUE(camera->is_moving());
    eng::InputEventAction again = pressed("zoom_in_step");
    camera->_unhandled_input(again);  // refused during the move, still handled
    EXPECT_TRUE(again.handled);
    // Lets the first move end; during it the step out would be refused like the repeated step in,
    // and its sound would be missing from the list.
    frames(10);
    eng::InputEventAction out = pressed("zoom_out_step");
    camera->_unhandled_input(out);
    EXPECT_TRUE(out.handled);
    EXPECT_EQ(sounds, (std::vector<std::string>{"swish@1.0", "swish@0.9"}));

    eng::InputEventAction hint = pressed("hint");
    // One hint is handed over directly and the next goes through the tree, which makes the count
    // of 2.
    camera->_unhandled_input(hint);
    EXPECT_TRUE(hint.handled);
    action("hint");
    frame();
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(sounds.back(), "button_up@1.0");

    // Releases of the same actions are left to others.
    eng::InputEventAction release = pressed("hint");
    release.pressed = false;
    camera->_unhandled_input(release);
    EXPECT_FALSE(release.handled);
    EXPECT_EQ(hints, 2);
}

TEST_F(CameraControl, AcceptTapsTheCentreAlsoWithFingersDownButNotOutsideAPlay) {
    press(0, {300, 300});
    frame();
    action("ui_accept");
    frame();
    ASSERT_EQ(taps.size(), 1u);
    // The tap is at the centre and not at the finger's (300, 300).
    EXPECT_EQ(taps[0], CENTRE);

    camera->_on_game_active(false);
    eng::InputEventAction accept;
    accept.action = "ui_accept";
    accept.pressed = true;
    camera->_unhandled_input(accept);
    EXPECT_FALSE(accept.handled);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(CameraControl, OutsideAPlayTouchesAreNotSeenAndTheViewIsLeftAlone) {
    camera->_on_game_active(false);
    // This lies beyond the edge at 2000, so any spring still at work would move the camera.
    camera->set_position({2500, 0});
    eng::InputEventScreenTouch touch_event;
    touch_event.position = {500, 500};
    touch_event.pressed = true;
    camera->_unhandled_input(touch_event);
    EXPECT_FALSE(touch_event.handled);
    frames(10);
    EXPECT_EQ(camera->touch_count(), 0);
    EXPECT_EQ(camera->position(), eng::Vec2(2500, 0));  // no springs between plays
}

// --- Nothing carries into the next play -------------------------------------------------------------

TEST_F(CameraControl, AReleaseDuringThePauseDropsTheFinger) {
    press(0, {500, 500});
    frame();
    tree.set_paused(true);
    release(0, {500, 500});
    frame();
    tree.set_paused(false);
    // Read before another frame runs, so the finger must have been dropped during the pause itself
    // and not by a later clean-up.
    EXPECT_EQ(camera->touch_count(), 0);
    frame();
    EXPECT_TRUE(taps.empty());
    // No finger is held, so the keys scroll again.
    hold("game_left", 1.0f);
    frame();
    EXPECT_LT(camera->position().x, 0.0f);
}

TEST_F(CameraControl, AReleaseThatAnotherPartTookStillDropsTheFinger) {
    // Marks releases as handled in _input and lets presses through, so the camera sees the finger
    // land but can't count on _unhandled_input to hear of it lifting.
    struct Swallow : eng::Node {
        void _input(eng::InputEvent& e) override {
            if (auto* t = e.as<eng::InputEventScreenTouch>(); t && !t->pressed) e.handled = true;
        }
    };
    tree.root()->add<Swallow>();
    press(0, {500, 500});
    frame();
    release(0, {500, 500});
    frame();
    EXPECT_EQ(camera->touch_count(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraControl, StartingOrEndingAPlayClearsFingersTrackAnchorAndFling) {
    for (bool active : {false, true}) {
        SCOPED_TRACE(active ? "play starts" : "play ends");
        // The first pass leaves the play ended, so each pass starts a new one before its fingers
        // land.
        camera->_on_game_active(true);
        camera->set_position({0, 0});
        press(0, {1000, 500});
        // A finger outside the steering pair, to show that the clearing reaches beyond fingers 0
        // and 1.
        press(3, {200, 200});
        frame();
        for (int i = 1; i <= 4; ++i) {
            drag(0, {1000.0f - 30.0f * i, 500});
            frame();
        }
        camera->_on_game_active(active);
        EXPECT_EQ(camera->touch_count(), 0);
        EXPECT_EQ(camera->drag_track_size(), 0);
        EXPECT_EQ(camera->inertia(), eng::Vec2(0));
        // An infinite anchor stands for none.
        EXPECT_TRUE(std::isinf(camera->touch_down_world_position().x));
        const eng::Vec2 at = camera->position();
        // The camera no longer knows this finger. Its late release must neither tap nor start a
        // fling from the four drags before.
        release(0, {880, 500});
        frames(10);
        EXPECT_EQ(camera->position(), at);
        EXPECT_TRUE(taps.empty());
    }
}

TEST_F(CameraControl, ACancelledTouchNeverTaps) {
    press(0, {500, 500});
    frame();
    // A still press this short would have tapped if it had ended in a release.
    cancel(0, {500, 500});
    frame();
    EXPECT_EQ(camera->touch_count(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraControl, FingersHeldThroughAMoveGetAnAnchorOfTheirOwnAfterIt) {
    camera->do_scroll({300, 0}, 0.1);
    press(0, {1000, 500});
    // Twelve frames last 0.2 s, twice the length of the move, so it is over while the finger is
    // still down.
    frames(12);  // the finger came down during the move
    ASSERT_FALSE(camera->is_moving());
    frame();
    const eng::Vec2 at = camera->position();
    EXPECT_EQ(at, eng::Vec2(300, 0));
    drag(0, {990, 500});
    frame();
    // Ten visible units left are 20 patchwork units right, counted from 300. An anchor taken at
    // the press would instead pull the camera back to near where the move began.
    EXPECT_NEAR(camera->position().x, 320.0f, 1e-3f);
}

// --- Conversions and resolution -----------------------------------------------------------------------

TEST_F(CameraControl, ScreenAndWorldRoundTrip) {
    const struct {
        eng::Vec2 position;
        double view_size;
    } views[] = {{{0, 0}, 2.0}, {{-1234, 567}, 1.0}, {{1999, -1499}, 3.3}, {{10, 10}, 22.0}};
    const eng::Vec2 points[] = {{0, 0}, CENTRE, {1999, 999}, {17.5f, 840.25f}};
    // No frame runs in this loop, so the springs don't touch the view size of 22, far outside the
    // limits. The conversions must hold there as well.
    for (const auto& v : views) {
        camera->set_position(v.position);
        camera->_set_orthographic_size(v.view_size);
        EXPECT_EQ(camera->screen_to_world(CENTRE), v.position);
        EXPECT_EQ(camera->world_to_screen(v.position), CENTRE);
        for (eng::Vec2 s : points) {
            const eng::Vec2 back = camera->world_to_screen(camera->screen_to_world(s));
            EXPECT_NEAR(back.x, s.x, 1e-2f);
            EXPECT_NEAR(back.y, s.y, 1e-2f);
        }
        // One visible unit right of the centre is view size / scale patchwork units right of the camera.
        EXPECT_NEAR(camera->screen_to_world(CENTRE + eng::Vec2(1, 0)).x - v.position.x, v.view_size, 1e-3);
    }
}

TEST_F(CameraControl, AResolutionNoticeAtTheWidestLevelKeepsTheViewAtTheNewWidest) {
    camera->_set_orthographic_size(3.3);
    display.set_window_size({1000, 2000});
    // The notice takes effect here, without a camera frame, so the jump from 3.3 to 4.4 is the
    // notice's own work and not the spring's.
    display.begin_frame();
    EXPECT_EQ(camera->orthographic_max(), 1.1 * 4.0);
    EXPECT_EQ(camera->_get_orthographic_size(), camera->orthographic_max());
    EXPECT_EQ(camera->orthographic_scale(), 1.0);
    // The zoom value is the scale divided by the view size, here 1.0 / 4.4.
    EXPECT_DOUBLE_EQ(camera->zoom_value(), 1.0 / 4.4);
}

TEST_F(CameraControl, AResolutionNoticeElsewhereKeepsTheViewSizeAndBetweenPlaysTheLimits) {
    camera->_set_orthographic_size(2.0);
    display.set_window_size({3000, 1500});
    display.begin_frame();
    EXPECT_EQ(camera->_get_orthographic_size(), 2.0);
    EXPECT_EQ(camera->orthographic_scale(), 1.5);

    camera->_on_game_active(false);
    const double max = camera->orthographic_max();
    // During a play this window size raises the widest level to 4.4, as the test above shows.
    // Between plays the scale follows the window but the limits stay as they were.
    display.set_window_size({1000, 2000});
    display.begin_frame();
    EXPECT_EQ(camera->orthographic_max(), max);
    EXPECT_EQ(camera->orthographic_scale(), 1.0);
    EXPECT_DOUBLE_EQ(camera->zoom_value(), 1.0 / 2.0);
}

TEST(CameraMainWithoutDisplay, ANoticeWithAZeroSideIsIgnored) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // Must exist before the camera, because the notice is logged while the camera is being added.
    eng::LogCapture log;
    auto* camera = tree.root()->add<CameraMain>();
    EXPECT_TRUE(log.contains("resolution notice with a visible area of 0x0 ignored"));
    EXPECT_EQ(camera->orthographic_scale(), 1.0);
    EXPECT_DOUBLE_EQ(camera->zoom_value(), 1.0 / CameraMain::START_ORTHOGRAPHIC_SIZE);
    camera->set_patchwork_size({4000, 3000}, 1.0);
    EXPECT_EQ(camera->orthographic_min(), 1.0);
    EXPECT_EQ(camera->orthographic_max(), 4.0);
}

class CameraLongestEdgeOverride : public CameraMainFixture {
  protected:
    // Stands in for the program's arguments; the value after --lei is the longest edge in inches.
    std::vector<std::string> user_args() const override { return {"--lei", "3"}; }
};

TEST_F(CameraLongestEdgeOverride, SixInchesOrLessIsFittedScalingByTwo) {
    EXPECT_EQ(camera->override_longest_edge_inches(), 3.0);
    EXPECT_EQ(camera->base_content_scale_factor(), 2.0);
    display.begin_frame();
    EXPECT_EQ(display.content_scale(), (eng::DisplayScaling{eng::ContentScaleMode::FITTED, 2.0f}));
}

class CameraLongestEdgeWithoutValue : public CameraMainFixture {
  protected:
    // The flag comes last with nothing after it, which must read as 0, meaning no override, and
    // not run past the end of the list.
    std::vector<std::string> user_args() const override { return {"--lang", "fr", "--lei"}; }
};

TEST_F(CameraLongestEdgeWithoutValue, IsNoOverride) {
    EXPECT_EQ(camera->override_longest_edge_inches(), 0.0);
    auto own = CameraMain::calculate_interface_scale(display.screen_size(), display.screen_dpi(), false, 0.0);
    EXPECT_EQ(camera->base_content_scale_factor(), own.base_content_scale_factor);
    EXPECT_EQ(camera->large_screen(), own.large_screen);
}

}  // namespace

TEST(CameraMainInTheGameScene, FollowsTheFlowControllersGameActiveAndLendsItselfToAnchoredElements) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::Display display{nullptr, {1280, 720}};
    eng::LogCapture quiet;  // the flow controller finds no expansion records here
    auto* scene = tree.root()->add<eng::Node2D>("GameScene");
    auto* camera = scene->add<CameraMain>();
    // Added after the camera, which must still hear its game_active.
    auto* flow = tree.root()->add<game::FlowController>();
    auto* label = scene->add<game::PositionObjectAtWorld>("Label");
    EXPECT_EQ(label->camera_main(), camera);
    flow->game_active.emit(true);
    EXPECT_TRUE(camera->game_active());
    flow->game_active.emit(false);
    EXPECT_FALSE(camera->game_active());
}
