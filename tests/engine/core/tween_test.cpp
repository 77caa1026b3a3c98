/*
 * Checks easing curves against fixed sample values, then drives whole tweens through a scene tree.
 * The tree is built with a manual clock, so a test moves time by calling run_for instead of
 * waiting. Steps are queued on a tween made from the fixture's node, and as the tree advances they
 * write back through the lambdas given to them. Each test reads the node or its own log between
 * two run_for calls, so the split of the time matters as much as the total.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"

namespace {

using eng::Ease;
using eng::Trans;

TEST(TweenCurves, ValuesAtQuarterHalfAndThreeQuarters) {
    struct Case {
        Trans trans;
        Ease ease;
        double at25, at50, at75;
    };
    // The samples follow the usual formulas. QUAD IN is t squared, so 0.25 gives 0.0625; OUT
    // mirrors it as 1 - 0.75 * 0.75 = 0.4375; IN_OUT squeezes IN into the first half, 2 * 0.0625 =
    // 0.125. BACK leaves the range 0 to 1, with -0.0876975 at the half, so clamping in ease_value
    // would break these rows.
    const std::vector<Case> cases = {
        {Trans::LINEAR, Ease::IN, 0.25, 0.5, 0.75},
        {Trans::LINEAR, Ease::IN_OUT, 0.25, 0.5, 0.75},
        {Trans::SINE, Ease::IN, 0.0761205, 0.2928932, 0.6173166},
        {Trans::SINE, Ease::OUT, 0.3826834, 0.7071068, 0.9238795},
        {Trans::SINE, Ease::IN_OUT, 0.1464466, 0.5, 0.8535534},
        {Trans::QUAD, Ease::IN, 0.0625, 0.25, 0.5625},
        {Trans::QUAD, Ease::OUT, 0.4375, 0.75, 0.9375},
        {Trans::QUAD, Ease::IN_OUT, 0.125, 0.5, 0.875},
        {Trans::CIRC, Ease::IN, 0.0317542, 0.1339746, 0.3385622},
        {Trans::CIRC, Ease::OUT, 0.6614378, 0.8660254, 0.9682458},
        {Trans::CIRC, Ease::IN_OUT, 0.0669873, 0.5, 0.9330127},
        {Trans::BACK, Ease::IN, -0.0641366, -0.0876975, 0.1825903},
        {Trans::BACK, Ease::OUT, 0.8174097, 1.0876975, 1.0641366},
        {Trans::BACK, Ease::IN_OUT, -0.0996818, 0.5, 1.0996818},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "trans " << static_cast<int>(c.trans) << " ease " << static_cast<int>(c.ease));
        EXPECT_NEAR(eng::ease_value(c.trans, c.ease, 0.25), c.at25, 1e-6);
        EXPECT_NEAR(eng::ease_value(c.trans, c.ease, 0.5), c.at50, 1e-6);
        EXPECT_NEAR(eng::ease_value(c.trans, c.ease, 0.75), c.at75, 1e-6);
        // The ends get a tighter tolerance than the samples: a curve that missed 0 or 1 would make
        // a tween start or land off its values.
        EXPECT_NEAR(eng::ease_value(c.trans, c.ease, 0.0), 0.0, 1e-9);
        EXPECT_NEAR(eng::ease_value(c.trans, c.ease, 1.0), 1.0, 1e-9);
    }
}

struct TweenTest : ::testing::Test {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // Must stay below tree, since members are initialised in declaration order and this one calls
    // into the tree.
    eng::Node2D* node = tree.root()->add<eng::Node2D>("N");
};

TEST_F(TweenTest, SequenceParallelIntervalAndCallbacks) {
    std::vector<std::string> log;
    auto tw = node->create_tween();
    tw->tween_property<eng::Vec2>([this] { return node->position(); },
                                  [this](const eng::Vec2& p) { node->set_position(p); }, eng::Vec2(100, 0),
                                  1.0);
    // parallel() ties the callback to the property step before it, so it has run by 0.5 s. Queued
    // plainly, it would wait until that step ends at 1.0 s.
    tw->parallel().tween_callback([&] { log.push_back("parallel callback"); });
    tw->tween_interval(0.5);
    tw->tween_callback([&] { log.push_back("after interval"); });
    tw->finished.connect([&] { log.push_back("finished"); });

    tree.run_for(0.5);
    EXPECT_NEAR(node->position().x, 50.0f, 1e-3);
    EXPECT_EQ(log, std::vector<std::string>{"parallel callback"});
    tree.run_for(0.5);
    EXPECT_NEAR(node->position().x, 100.0f, 1e-3);
    // The property fills 0 to 1.0 s and the interval 1.0 to 1.5 s, so this run ends right on the
    // interval's end. The callback takes no time, so it and the finished signal must both come
    // within the same run.
    tree.run_for(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"parallel callback", "after interval", "finished"}));
    EXPECT_FALSE(tw->is_running());
}

TEST_F(TweenTest, PropertyStartsFromItsValueWhenTheStepBegins) {
    auto tw = node->create_tween();
    tw->tween_interval(0.5);
    tw->tween_method<float>([this](const float& r) { node->set_rotation(r); }, 1.0f, 2.0f, 1.0);
    tw->tween_property<eng::Vec2>([this] { return node->position(); },
                                  [this](const eng::Vec2& p) { node->set_position(p); }, eng::Vec2(10, 10),
                                  0.5);
    node->set_position({4, 4});  // changed before the property step starts: the step starts here
    // The interval's 0.5 s and the method's 1.0 s use up this run exactly, so the property step
    // has made no progress yet and x is still 4.
    tree.run_for(1.5);
    EXPECT_NEAR(node->rotation(), 2.0f, 1e-5);
    EXPECT_NEAR(node->position().x, 4.0f, 1e-4);
    tree.run_for(0.25);
    // Half of the 0.5 s step has passed: 4 + (10 - 4) / 2 = 7. A start value read when the step
    // was queued would not be the 4 set later.
    EXPECT_NEAR(node->position().x, 7.0f, 1e-3);
}

TEST_F(TweenTest, KilledTweenRunsNoFurtherStep) {
    int calls = 0;
    auto tw = node->create_tween();
    tw->tween_interval(0.2);
    tw->tween_callback([&] { ++calls; });
    bool finished = false;
    tw->finished.connect([&] { finished = true; });
    tree.run_for(0.1);
    // Killed at 0.1 s, inside the 0.2 s interval. The next run goes well past the callback's time,
    // so a tween still alive would show itself.
    tw->kill();
    tree.run_for(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(finished);
}

TEST_F(TweenTest, BoundTweenPausesWithItsNode) {
    auto tw = node->create_tween();
    tw->tween_method<float>([this](const float& v) { node->set_rotation(v); }, 0.0f, 1.0f, 1.0);
    tree.set_paused(true);
    tree.run_for(0.5);
    EXPECT_EQ(node->rotation(), 0.0f);
    // The tree stays paused; the node's own mode is what lets its tween go on. A rotation of 0.5
    // after another 0.5 s also shows that the paused time was not counted, as that would give 1.0.
    node->set_process_mode(eng::ProcessMode::ALWAYS);
    tree.run_for(0.5);
    EXPECT_NEAR(node->rotation(), 0.5f, 1e-3);
}

}  // namespace
