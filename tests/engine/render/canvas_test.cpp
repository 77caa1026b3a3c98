// The canvas fills the batch with no GL at all: geometry, colours and where runs break.
#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace {

std::shared_ptr<eng::Texture> blank(int w = 10, int h = 10) {
    return eng::Texture::from_image(eng::Image(w, h));
}

TEST(Canvas, QuadCornersFollowTheTransform) {
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    auto tex = blank(10, 20);
    canvas.set_transform(eng::Transform2D::make(float(eng::PI / 2), {2, 2}, {100, 50}));
    canvas.draw_texture(*tex, {1, 0});
    ASSERT_EQ(batch.vertices().size(), 4u);
    auto near = [](eng::Vec2 a, eng::Vec2 b) { return glm::length(a - b) < 1e-4f; };
    // Local (1,0) turned a quarter clockwise and doubled lies 2 pixels below the origin.
    EXPECT_TRUE(near(batch.vertices()[0].position, {100, 52}));
    EXPECT_TRUE(near(batch.vertices()[1].position, {100, 72}));
    EXPECT_TRUE(near(batch.vertices()[2].position, {60, 72}));
    EXPECT_EQ(batch.vertices()[2].local, eng::Vec2(11, 20));
    EXPECT_FLOAT_EQ(canvas.pixel_scale(), 2.0f);
}

TEST(Canvas, ModulationMultipliesTheDrawColour) {
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    canvas.set_modulate(eng::Color(1, 0.5f, 1, 0.5f));
    canvas.draw_rect({0, 0, 1, 1}, eng::Color(0.5f, 1, 0, 1));
    EXPECT_EQ(batch.vertices()[0].color, eng::SpriteBatch::pack(eng::Color(0.5f, 0.5f, 0, 0.5f)));
    EXPECT_EQ(eng::SpriteBatch::pack(eng::Color(1, 0, 0, 1)), 0xff0000ffu);
}

TEST(Canvas, RunsBreakOnTextureMaterialAndScreenCopies) {
    auto a = blank();
    auto a_part = eng::Texture::sub_region(a, {0, 0, 5, 5});
    auto b = blank();
    auto plain = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source("void main(){}", "plain"));
    auto behind = std::make_shared<eng::ShaderMaterial>(
        eng::Shader::from_source("void main(){ frag_color = texture(u_screen_texture, v_screen_uv); }", "b"));
    EXPECT_FALSE(plain->reads_screen());
    EXPECT_TRUE(behind->reads_screen());

    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    canvas.draw_texture(*a, {});
    canvas.draw_texture(*a_part, {});  // same storage: same run
    canvas.draw_texture(*b, {});
    canvas.set_material(plain.get());
    canvas.draw_texture(*b, {});
    canvas.begin_item();  // a plain material needs no copy, so no new run
    canvas.draw_texture(*b, {});
    canvas.set_material(behind.get());
    canvas.begin_item();
    canvas.draw_rect({0, 0, 1, 1}, eng::Color());
    canvas.draw_rect({0, 0, 1, 1}, eng::Color());  // same item: the copy is not taken again
    canvas.begin_item();
    canvas.draw_rect({0, 0, 1, 1}, eng::Color());

    struct Want {
        eng::TextureStorage* texture;
        eng::ShaderMaterial* material;
        std::uint32_t quads;
        bool copy;
    } want[] = {{a->storage(), nullptr, 2, false},
                {b->storage(), nullptr, 1, false},
                {b->storage(), plain.get(), 2, false},
                {nullptr, behind.get(), 2, true},
                {nullptr, behind.get(), 1, true}};
    ASSERT_EQ(batch.commands().size(), std::size(want));
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const eng::BatchCommand& c = batch.commands()[i];
        EXPECT_EQ(c.texture, want[i].texture) << i;
        EXPECT_EQ(c.material, want[i].material) << i;
        EXPECT_EQ(c.index_count, want[i].quads * 6) << i;
        EXPECT_EQ(c.first_index, first) << i;
        EXPECT_EQ(c.copy_screen, want[i].copy) << i;
        first += c.index_count;
    }
    batch.clear();
    EXPECT_TRUE(batch.commands().empty());
    EXPECT_TRUE(batch.vertices().empty());
}

// A run in opaque white is drawn as its texture alone; one tinted, translucent or hand-written vertex in it
// must take that away, or the tint would be lost.
TEST(Canvas, RunsArePlainWhiteOnlyWhileEveryQuadIs) {
    auto a = blank();
    auto b = blank();
    auto c = blank();
    auto d = blank();
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    canvas.draw_texture(*a, {});
    canvas.draw_texture(*a, {20, 0});
    canvas.draw_texture(*b, {});
    canvas.draw_texture(*b, {}, eng::Color(1, 1, 1, 0.5f));
    canvas.draw_texture(*c, {}, eng::Color(1, 0, 1));
    canvas.draw_texture(*d, {});
    batch.reserve(d->storage(), nullptr, 3, 3);
    canvas.draw_texture(*a, {});

    const bool want[] = {true, false, false, false, true};
    ASSERT_EQ(batch.commands().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i)
        EXPECT_EQ(batch.commands()[i].plain_white, want[i]) << i;
}

TEST(Canvas, CirclesAndArcsStayWithinTheirRadiusAndFeatherOnePixel) {
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    canvas.set_transform(eng::Transform2D::make(0, {2, 2}, {0, 0}));
    canvas.draw_circle({10, 10}, 5, eng::Color());
    float max_r = 0;
    for (const auto& v : batch.vertices()) max_r = std::max(max_r, glm::length(v.local - eng::Vec2(10, 10)));
    // Half a target pixel past the edge, which is a quarter unit at scale 2.
    EXPECT_NEAR(max_r, 5.25f, 1e-4f);
    for (std::uint32_t i : batch.indices()) ASSERT_LT(i, batch.vertices().size());

    batch.clear();
    canvas.draw_arc({0, 0}, 20, 0, float(eng::PI), 9, eng::Color(), 4.0f, false);
    ASSERT_EQ(batch.vertices().size(), 18u);
    EXPECT_NEAR(glm::length(batch.vertices()[0].local), 18.0f, 1e-4f);
    EXPECT_NEAR(glm::length(batch.vertices()[1].local), 22.0f, 1e-4f);
    // The last point is at the end angle: (-r, 0).
    EXPECT_NEAR(batch.vertices()[17].local.x, -22.0f, 1e-3f);
    EXPECT_EQ(batch.indices().size(), 8u * 6u);

    // A hairline fades instead of growing past its width.
    batch.clear();
    canvas.set_transform(eng::Transform2D());
    canvas.draw_arc({0, 0}, 20, 0, 1, 4, eng::Color(1, 1, 1, 1), 0.5f, true);
    EXPECT_EQ(batch.vertices()[1].color >> 24, 127u);
    EXPECT_EQ(batch.vertices()[0].color >> 24, 0u);

    batch.clear();
    canvas.draw_circle({0, 0}, 0, eng::Color());
    canvas.draw_arc({0, 0}, 10, 1, 1, 0, eng::Color());
    EXPECT_TRUE(batch.vertices().empty());
}

struct ClearQuadCase {
    const char* name;
    eng::Color color;
    eng::Color canvas_modulate;
    bool textured;
    bool with_material;
    bool drawn;
};
void PrintTo(const ClearQuadCase& c, std::ostream* os) { *os << c.name; }

class CanvasClearQuads : public testing::TestWithParam<ClearQuadCase> {};

// A quad of the batch program with no alpha leaves the target as it was, so it costs the driver nothing:
// such quads are left out. A material decides its own colours and always draws.
TEST_P(CanvasClearQuads, LeftOutOnlyWhenTheyCannotShow) {
    const ClearQuadCase& c = GetParam();
    auto tex = blank();
    auto material = std::make_shared<eng::ShaderMaterial>(
        eng::Shader::from_source("void main(){ frag_color = vec4(1.0); }", "opaque"));
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    canvas.set_modulate(c.canvas_modulate);
    if (c.with_material) canvas.set_material(material.get());
    if (c.textured) {
        canvas.draw_texture(*tex, {}, c.color);
    } else {
        canvas.draw_rect({0, 0, 10, 10}, c.color);
    }
    EXPECT_EQ(batch.vertices().size(), c.drawn ? 4u : 0u);
    EXPECT_EQ(batch.commands().size(), c.drawn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasClearQuads,
    testing::Values(
        ClearQuadCase{"clear_rect", eng::Color(1, 1, 1, 0), eng::Color(), false, false, false},
        ClearQuadCase{"clear_texture", eng::Color(1, 1, 1, 0), eng::Color(), true, false, false},
        ClearQuadCase{"rect_faded_by_the_item", eng::Color(1, 0, 0, 1), eng::Color(1, 1, 1, 0), false, false,
                      false},
        ClearQuadCase{"below_half_a_step", eng::Color(1, 1, 1, 0.001f), eng::Color(), true, false, false},
        ClearQuadCase{"one_step_of_alpha", eng::Color(1, 1, 1, 1.0f / 255), eng::Color(), true, false, true},
        ClearQuadCase{"clear_rect_with_material", eng::Color(1, 1, 1, 0), eng::Color(), false, true, true},
        ClearQuadCase{"clear_texture_with_material", eng::Color(1, 1, 1, 0), eng::Color(), true, true, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
