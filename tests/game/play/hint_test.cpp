// The hint's path and the spotlight's uniforms and fades, over a tree driven frame by frame.
#include "game/play/hint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/render/shader.h"
#include "engine/render/shader_material.h"
#include "engine/ui/color_rect.h"
#include "game/play/spotlight.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::Hint;
using game::Spotlight;

class HintTest : public testing::Test {
  protected:
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        hint = tree->root()->add<Hint>();
        spotlight = hint->add<Spotlight>();
        hint->spotlight = spotlight;
        hint->services = &services;
        hint->random = &random;
        hint->set_patchwork_size({4000, 3000});
    }
    float uniform(const char* name) const {
        const eng::ShaderValue* v = spotlight->material()->get_shader_parameter(name);
        return v ? std::get<float>(*v) : NAN;
    }
    eng::Vec2 centre() const {
        return std::get<eng::Vec2>(*spotlight->material()->get_shader_parameter("center_pos"));
    }
    // The hole's centre in patchwork units, back from the shader's 0..1 coordinates.
    eng::Vec2 hole() const { return (centre() - eng::Vec2(0.5f)) * Spotlight::OVERLAY_SIZE; }
    // The radius between the two edge radii.
    float radius() const {
        return (std::sqrt(uniform("outer")) + std::sqrt(uniform("inner"))) * 0.5f * Spotlight::OVERLAY_SIZE;
    }

    test::FakePlayServices services;
    eng::RandomSource random{11};
    std::unique_ptr<eng::SceneTree> tree;
    Hint* hint = nullptr;
    Spotlight* spotlight = nullptr;
};

TEST_F(HintTest, TheSpotlightStartsHiddenWithItsShaderAndAlpha) {
    EXPECT_FALSE(spotlight->is_visible());
    ASSERT_NE(spotlight->material(), nullptr) << "shaders/spotlight is missing from the content";
    EXPECT_FLOAT_EQ(uniform("alpha"), 0.75f);
    EXPECT_EQ(spotlight->overlay()->size(), eng::Vec2(32768.0f));
    EXPECT_EQ(spotlight->overlay()->position(), eng::Vec2(-16384.0f));
    EXPECT_EQ(spotlight->overlay()->z_index(), 1);
}

TEST_F(HintTest, UniformsFollowTheHoleInTheOverlaysCoordinates) {
    struct Case {
        eng::Vec2 at;
        float r;
        float inner_radius;  // patchwork units; negative below the soft edge's width
    };
    const Case cases[] = {
        {{0, 0}, 1450, 1450 - 51.2f}, {{-2048, 1024}, 300, 300 - 51.2f}, {{500, 9}, 20, 20 - 51.2f}};
    for (const Case& c : cases) {
        spotlight->set_spotlight(c.at, c.r);
        eng::Vec2 expected = eng::Vec2(0.5f) + c.at / 32768.0f;
        EXPECT_NEAR(centre().x, expected.x, 1e-6);
        EXPECT_NEAR(centre().y, expected.y, 1e-6);
        EXPECT_NEAR(uniform("outer"), std::pow((c.r + 51.2f) / 32768.0f, 2.0f), 1e-9);
        EXPECT_NEAR(uniform("inner"), std::pow(c.inner_radius / 32768.0f, 2.0f), 1e-9);
    }
}

TEST_F(HintTest, ThePathWandersInsideThePictureOntoTheBoxAndShrinksEvenly) {
    // A box at the picture's corner: waypoints are held inside the picture.
    eng::Vec2 tl(1900, 1400), br(2000, 1500);
    hint->show_hint(tl, br);
    for (const eng::Vec2& p : hint->hint_position) {
        EXPECT_LE(std::abs(p.x), 2000.0f);
        EXPECT_LE(std::abs(p.y), 1500.0f);
    }
    EXPECT_EQ(hint->hint_position[4], eng::Vec2(1950, 1450));
    const float end = std::sqrt(2.0f) * 50.0f;
    EXPECT_NEAR(hint->hint_end_radius, end, 1e-3);
    EXPECT_NEAR(radius(), 1450, 0.5);
    EXPECT_NEAR(hole().x, hint->hint_position[0].x, 0.05);

    // Each stage takes 10 s, easing to a stop at its waypoint.
    tree->run_for(10.0, 0.05);
    EXPECT_NEAR(hole().x, hint->hint_position[1].x, 0.5);
    EXPECT_NEAR(hole().y, hint->hint_position[1].y, 0.5);
    tree->run_for(10.0, 0.05);
    EXPECT_NEAR(radius(), (1450 + end) / 2, 1.0);
    tree->run_for(20.5, 0.05);
    eng::Vec2 ended = hole();
    EXPECT_NEAR(ended.x, 1950, 1.0);
    EXPECT_NEAR(ended.y, 1450, 1.0);
    tree->run_for(1.0, 0.05);
    EXPECT_EQ(hole(), ended);
    // The run's very last value keeps what the step before it set.
    hint->stage_step(3.9);
    eng::Vec2 before_end = hole();
    float radius_before_end = radius();
    hint->stage_step(4.0);
    EXPECT_EQ(hole(), before_end);
    EXPECT_EQ(radius(), radius_before_end);
    // Run out, but still showing: another hint is ignored until it is hidden.
    eng::Vec2 first = hint->hint_position[0];
    hint->show_hint({0, 0}, {10, 10});
    EXPECT_EQ(hint->hint_position[0], first);
    EXPECT_TRUE(hint->showing());
}

TEST_F(HintTest, FastHintsTakeTenSecondsFixedWhenTheHintStarts) {
    services.fast = true;
    hint->show_hint({0, 0}, {100, 100});
    services.fast = false;
    tree->run_for(5.0, 0.05);
    EXPECT_NEAR(radius(), (1450 + std::sqrt(2.0f) * 50) / 2, 1.0);
}

TEST_F(HintTest, FadesInterruptEachOther) {
    hint->show_hint({0, 0}, {100, 100});
    EXPECT_TRUE(spotlight->is_visible());
    EXPECT_FLOAT_EQ(uniform("progress"), 0.0f);
    tree->run_for(0.25);
    EXPECT_NEAR(uniform("progress"), 0.5f, 0.04f);
    // A fade-out that interrupts a fade-in starts from full strength and takes a quarter second.
    hint->hide_hint();
    EXPECT_FALSE(hint->showing());
    tree->step(1.0 / 60);
    EXPECT_GT(uniform("progress"), 0.9f);
    tree->run_for(0.125);
    hint->show_hint({0, 0}, {100, 100});
    tree->run_for(0.6);
    // The interrupted fade-out never hid it.
    EXPECT_TRUE(spotlight->is_visible());
    EXPECT_FLOAT_EQ(uniform("progress"), 1.0f);
    hint->hide_hint();
    tree->run_for(0.3);
    EXPECT_FALSE(spotlight->is_visible());
    EXPECT_FLOAT_EQ(uniform("progress"), 0.0f);
    // Hiding with no hint just fades a hidden spotlight out again.
    hint->hide_hint();
    tree->run_for(0.3);
    EXPECT_FALSE(spotlight->is_visible());
}

}  // namespace
