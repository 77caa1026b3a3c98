// The backdrop panel, the flash and the particle scaling.
#include <cmath>

#include "game/widgets/black_background.h"
#include "game/widgets/flash_screen.h"
#include "game/widgets/particle_scale.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using game::BlackBackground;
using game::FlashScreen;
using game::ParticleScale;

// One step at 60 frames a second. End times are allowed 1.5 of these, about 0.025 seconds, because
// a task can finish only on a frame.
constexpr double FRAME = 1.0 / 60.0;

class EffectsTest : public UiFixture {};

// The width runs from 0 to 800 and back in one second each way, while the height stays at
// minimum_height throughout.
TEST_F(EffectsTest, BackdropOpensAndClosesOnASineCurve) {
    auto* backdrop = layer->add<BlackBackground>();
    backdrop->minimum_height = 300.0f;
    // Hidden first, so the visibility checked below must come from show_background.
    backdrop->hide();
    eng::Task open = backdrop->show_background();
    EXPECT_TRUE(backdrop->is_visible());
    tree->run_for(0.5);
    // The curve is steepest here, at about 21 units a frame, so a tolerance of 10 is less than one
    // frame's movement.
    EXPECT_NEAR(backdrop->custom_minimum_size().x, 400.0f, 10.0f);
    EXPECT_EQ(backdrop->custom_minimum_size().y, 300.0f);
    tree->run_for(0.25);
    // Eased in and out: three quarters of the time is well past three quarters of the width.
    EXPECT_NEAR(backdrop->custom_minimum_size().x, 800.0f * (1.0 - std::cos(0.75 * M_PI)) / 2.0, 10.0f);
    tree->run_until([&] { return open.done(); }, 1.0);
    ASSERT_TRUE(open.done());
    EXPECT_NEAR(tree->time(), 1.0, 1.5 * FRAME);
    EXPECT_EQ(backdrop->custom_minimum_size(), eng::Vec2(800.0f, 300.0f));

    eng::Task close = backdrop->hide_background();
    tree->run_for(0.5);
    // The panel must stay visible while it narrows; it hides only at the end.
    EXPECT_TRUE(backdrop->is_visible());
    EXPECT_NEAR(backdrop->custom_minimum_size().x, 400.0f, 10.0f);
    tree->run_until([&] { return close.done(); }, 1.0);
    ASSERT_TRUE(close.done());
    EXPECT_FALSE(backdrop->is_visible());
    EXPECT_EQ(backdrop->custom_minimum_size(), eng::Vec2(0.0f, 300.0f));
}

// The fade is linear and touches the alpha alone: half the time leaves half the alpha, and red
// stays at 1.
TEST_F(EffectsTest, FlashFadesOverOneSecondThenHides) {
    auto* flash = layer->add<FlashScreen>();
    flash->hide();
    eng::Task done = flash->flash();
    EXPECT_TRUE(flash->is_visible());
    EXPECT_EQ(flash->modulate().a, 1.0f);
    tree->run_for(0.5);
    EXPECT_NEAR(flash->modulate().a, 0.5f, 0.02f);
    EXPECT_EQ(flash->modulate().r, 1.0f);
    tree->run_until([&] { return done.done(); }, 1.0);
    EXPECT_NEAR(tree->time(), 1.0, 1.5 * FRAME);
    EXPECT_FALSE(flash->is_visible());
}

// The flashes overlap and do not cancel each other. The first runs from 0 to 1.0 seconds and hides
// the panel at its end, while the second, begun at 0.5, goes on until 1.5 on a hidden panel.
TEST_F(EffectsTest, SecondFlashRestrengthensAndTheFirstEndHidesThePanel) {
    auto* flash = layer->add<FlashScreen>();
    flash->hide();
    eng::Task first = flash->flash();
    tree->run_for(0.5);
    eng::Task second = flash->flash();
    EXPECT_EQ(flash->modulate().a, 1.0f);
    // Brings the time to 0.95, just before the first flash ends.
    tree->run_for(0.45);
    EXPECT_TRUE(flash->is_visible());
    tree->run_until([&] { return first.done(); }, 0.2);
    EXPECT_FALSE(flash->is_visible());
    EXPECT_FALSE(second.done());
    tree->run_until([&] { return second.done(); }, 0.6);
    EXPECT_TRUE(second.done());
}

TEST_F(EffectsTest, ShowingTheFlashPanelFlashesIt) {
    auto* flash = layer->add<FlashScreen>();
    flash->hide();
    // Connected after the hide above, so that hiding does not reach the handler.
    flash->visibility_changed.connect([flash] { flash->_on_visibility_changed(); });
    // Starts from fully transparent, so an alpha of 1 after show proves that a flash began.
    flash->set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    flash->show();
    EXPECT_EQ(flash->modulate().a, 1.0f);
    // Two spare frames let the flash finish and hide the panel.
    tree->run_for(1.0 + 2 * FRAME);
    EXPECT_FALSE(flash->is_visible());
    // Its own showing and hiding starts no further flash.
    flash->set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 0.25f));
    // A flash still running would move the alpha away from 0.25 during this time.
    tree->run_for(0.5);
    EXPECT_EQ(flash->modulate().a, 0.25f);
}

// With a factor of 2, a scale of 0.5 to 1.0 becomes 1.0 to 2.0. Both ends of a range are
// multiplied, so a negative acceleration keeps its sign.
TEST_F(EffectsTest, ParticleScaleScalesSizeSpeedAndAccelerationOnce) {
    auto emitter = std::make_unique<ParticleScale>();
    emitter->particle_scale = 2.0f;
    emitter->settings().scale = {0.5f, 1.0f};
    emitter->settings().initial_velocity = {100.0f, 150.0f};
    emitter->settings().linear_accel = {-20.0f, 10.0f};
    emitter->settings().gravity = {0.0f, 98.0f};
    // Added only after the factor and the ranges are set, because the scaling is done by the time
    // the node is in the tree.
    auto* raw = static_cast<ParticleScale*>(tree->root()->add_child(std::move(emitter)));
    const eng::ParticleSettings& s = raw->settings();
    EXPECT_EQ(s.scale.min, 1.0f);
    EXPECT_EQ(s.scale.max, 2.0f);
    EXPECT_EQ(s.initial_velocity.min, 200.0f);
    EXPECT_EQ(s.initial_velocity.max, 300.0f);
    EXPECT_EQ(s.linear_accel.min, -40.0f);
    EXPECT_EQ(s.linear_accel.max, 20.0f);
    EXPECT_EQ(s.gravity.y, 98.0f) << "only the three ranges scale";
    // The value from before the scaling stays available.
    EXPECT_EQ(raw->unscaled_scale().max, 1.0f);

    raw->particle_scale = 3.0f;
    // Moving the node makes it enter the tree again. Scaling a second time would give 3 from the
    // original value or 6 from the scaled one.
    raw->reparent(layer);
    EXPECT_EQ(raw->settings().scale.max, 2.0f) << "a later change has no effect";
}

}  // namespace
