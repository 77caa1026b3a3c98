// Particle emitters drawn through the tree into a headless window; frames go to build/screens.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

class ParticleScreen : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(screen_.ok()); }
    eng::Image frame(const std::string& name) { return screen_.frame(name); }

    test_support::ScreenHarness screen_{{320, 240}, Color::hex(0x202020ff)};
    eng::SceneTree* tree_ = &screen_.tree();
};

// Counts pixels close to `c` inside [x0, x1) x [y0, y1).
int count_near(const eng::Image& image, int x0, int y0, int x1, int y1, Color c) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color p = image.get_pixel(x, y);
            if (std::abs(p.r - c.r) < 0.05f && std::abs(p.g - c.g) < 0.05f && std::abs(p.b - c.b) < 0.05f)
                ++n;
        }
    }
    return n;
}

TEST_F(ParticleScreen, TexturedAndPlainParticlesDrawWhereTheyFly) {
    // Left: a fan of textured squares thrown upward and falling back.
    auto* fountain = tree_->root()->add<eng::ParticleEmitter>("Fountain", 24, 1.2);
    fountain->set_position({90, 200});
    fountain->set_texture(eng::Texture::from_image(eng::Image(6, 6, Color(1, 1, 1))));
    fountain->settings().direction = {0, -1};
    fountain->settings().spread = 0.5f;
    fountain->settings().initial_velocity = {160, 220};
    fountain->settings().gravity = {0, 300};
    fountain->settings().scale = {0.8f, 1.6f};
    fountain->settings().color = Color(1.0f, 0.8f, 0.2f);
    fountain->settings().color_end = Color(1.0f, 0.2f, 0.1f);
    fountain->set_seed(5);
    // Right: a burst of plain green discs flying out in every direction, braking to a stop at 0.5 s.
    auto* burst = tree_->root()->add<eng::ParticleEmitter>("Burst", 16, 5.0);
    burst->set_position({240, 120});
    burst->set_one_shot(true);
    burst->settings().explosiveness = 1.0f;
    burst->settings().spread = 3.14159f;
    burst->settings().initial_velocity = {120, 120};
    burst->settings().linear_accel = {-240, -240};
    burst->settings().gravity = {0, 0};
    burst->settings().color = Color(0.2f, 1.0f, 0.3f);
    burst->settings().color_end = Color(0.2f, 1.0f, 0.3f);
    burst->set_untextured_size(8.0f);

    tree_->run_for(0.5 - 1.0 / 60.0);
    eng::Image image = frame("particles_fountain_and_burst");

    // The fountain's particles sit above its base, in its left half of the frame.
    EXPECT_GT(count_near(image, 0, 0, 180, 240, Color(1.0f, 0.5f, 0.15f)) +
                  count_near(image, 0, 0, 180, 240, Color(1.0f, 0.7f, 0.2f)),
              20);
    EXPECT_EQ(count_near(image, 180, 0, 320, 240, Color(1.0f, 0.5f, 0.15f)), 0);
    // The burst's discs have come to rest on a ring 30 units out (v^2 / 2a); its middle is empty.
    EXPECT_GT(count_near(image, 180, 60, 300, 180, Color(0.2f, 1.0f, 0.3f)), 16 * 20);
    EXPECT_EQ(count_near(image, 225, 105, 255, 135, Color(0.2f, 1.0f, 0.3f)), 0);
    int on_ring = 0;
    for (const eng::Particle& p : burst->simulation().particles()) {
        on_ring += std::abs(std::hypot(p.position.x, p.position.y) - 30.0f) < 1.5f ? 1 : 0;
    }
    EXPECT_EQ(on_ring, 16);

    // Hidden, they draw nothing, but fly on.
    fountain->hide();
    burst->hide();
    eng::Image hidden = frame("particles_hidden");
    EXPECT_EQ(count_near(hidden, 0, 0, 320, 240, Color(0.2f, 1.0f, 0.3f)), 0);
}

}  // namespace
