// Whole frames of small scenes drawn through the tree, the display's scaling and the headless window;
// each frame goes to build/screens and is checked at a few pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

// An item that draws whatever the test asks for.
struct Shapes : eng::Node2D {
    using Node2D::Node2D;
    std::function<void(eng::Canvas&)> paint;
    void _draw(eng::Canvas& canvas) override {
        if (paint) paint(canvas);
    }
};

std::shared_ptr<eng::Texture> solid(int w, int h, Color c) {
    return eng::Texture::from_image(eng::Image(w, h, c));
}

// A picture with a bright border, a dark inside and a diagonal, so turns and cuts show.
std::shared_ptr<eng::Texture> picture(int size) {
    eng::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool border = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
            bool diagonal = std::abs(x - y) < 3;
            Color c(float(x) / size, 0.3f, float(y) / size);
            image.set_pixel(x, y, border ? Color(1, 1, 0.8f) : diagonal ? Color(1, 1, 1) : c);
        }
    return eng::Texture::from_image(std::move(image), "picture");
}

class SceneScreen : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(screen_.ok()); }

    eng::Image frame(const std::string& name) { return screen_.frame(name); }
    eng::Sprite* sprite(eng::Node* parent, const std::string& name, std::shared_ptr<eng::Texture> tex,
                        Vec2 at) {
        auto* s = parent->add<eng::Sprite>(name);
        s->set_texture(std::move(tex));
        s->set_position(at);
        return s;
    }
    static void expect_color(const eng::Image& image, int x, int y, Color want,
                             float tolerance = 3.0f / 255) {
        test_support::ScreenHarness::expect_color(image, x, y, want, tolerance);
    }

    test_support::ScreenHarness screen_{{480, 320}, Color::hex(0x303030ff)};
    eng::SceneTree* tree_ = &screen_.tree();
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    eng::Window* window_ = screen_.ok() ? &screen_.window() : nullptr;
};

TEST_F(SceneScreen, OverlappingSpritesDrawOrderAndModulation) {
    eng::Node* root = tree_->root();
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    // Tree order: later siblings on top.
    sprite(root, "red", solid(100, 100, red), {100, 100});
    sprite(root, "green", solid(100, 100, green), {150, 130});
    // z index lifts a sprite over later siblings.
    auto* blue_sprite = sprite(root, "blue", solid(100, 100, blue), {130, 170});
    sprite(root, "under", solid(100, 100, Color(1, 1, 0)), {80, 200})->set_z_index(-1);
    blue_sprite->set_z_index(1);
    sprite(root, "cover", solid(60, 60, Color(1, 1, 1)), {140, 200});
    // A fading group fades what it holds; a half-transparent modulation tints.
    auto* group = root->add<eng::Node2D>("group");
    group->set_position({340, 160});
    group->set_modulate(Color(1, 1, 1, 0.5f));
    sprite(group, "held", solid(120, 120, Color(1, 1, 1)), {0, 0});
    sprite(group, "tinted", solid(60, 60, Color(1, 1, 1)), {0, 0})->set_modulate(Color(1, 0, 0));
    // Hidden subtrees draw nothing.
    auto* hidden = sprite(root, "hidden", solid(400, 400, Color(1, 0, 1)), {240, 160});
    hidden->hide();

    eng::Image image = frame("scene_sprites_order");
    expect_color(image, 60, 60, red);
    expect_color(image, 190, 100, green);  // green over red
    expect_color(image, 170, 200, blue);   // blue (z 1) over the later white cover
    expect_color(image, 40, 240, Color(1, 1, 0));
    expect_color(image, 100, 190, blue);  // the yellow z -1 sprite is below the blue one
    expect_color(image, 160, 225, Color(1, 1, 1));
    Color clear = Color::hex(0x303030ff);
    expect_color(image, 300, 120, eng::lerp(clear, Color(1, 1, 1), 0.5f));
    // Tinted red at half: over the half-white square.
    Color under = eng::lerp(clear, Color(1, 1, 1), 0.5f);
    expect_color(image, 340, 160, eng::lerp(under, Color(1, 0, 0), 0.5f));
    EXPECT_GE(window_->renderer().draw_calls(), 7);
}

TEST_F(SceneScreen, CanvasLayerOverTheWorldSeenThroughAZoomedTurnedCamera) {
    eng::Node* root = tree_->root();
    auto* world = root->add<eng::Node2D>("world");
    auto tile = solid(40, 40, Color(1, 1, 1));
    for (int y = -3; y <= 3; ++y)
        for (int x = -4; x <= 4; ++x) {
            auto* s = sprite(world, "tile", tile, {x * 50.0f, y * 50.0f});
            s->set_modulate(Color(0.3f + 0.08f * (x + 4), 0.3f + 0.1f * (y + 3), 0.6f));
        }
    auto* centre = sprite(world, "centre", solid(20, 20, Color(1, 0, 0)), {50, 0});
    centre->set_z_index(1);
    auto* camera = root->add<eng::Camera2D>("camera");
    camera->set_position({50, 0});
    camera->set_zoom({1.5f, 1.5f});
    camera->set_rotation(0.3f);

    auto* hud = root->add<eng::CanvasLayer>("hud");
    auto* bar = hud->add<Shapes>("bar");
    bar->paint = [](eng::Canvas& c) {
        c.draw_rect({0, 0, 480, 30}, Color(0, 0, 0, 0.8f));
        c.draw_rect({10, 8, 14, 14}, Color(0, 1, 0));
    };

    eng::Image image = frame("scene_layer_camera");
    // The camera's target is in the middle of the window, at 1.5 times its size.
    expect_color(image, 240, 160, Color(1, 0, 0));
    expect_color(image, 240 + 8, 160 + 8, Color(1, 0, 0));
    expect_color(image, 17, 15, Color(0, 1, 0));
    // The layer's bar covers the world: only a fifth of the tiles shows through.
    Color top = image.get_pixel(240, 20);
    EXPECT_LT(top.luminance(), 0.25f);
}

TEST_F(SceneScreen, CirclesAndArcsUnderFittedScaling) {
    // Fitted at 2 over a 480x320 design: a 240x160 area stretched over the 480x320 window.
    display_->set_content_scale(eng::ContentScaleMode::FITTED, 2.0f);
    display_->begin_frame();
    EXPECT_EQ(display_->visible_size(), Vec2(240, 160));
    auto* shapes = tree_->root()->add<Shapes>("shapes");
    shapes->paint = [](eng::Canvas& c) {
        c.draw_circle({40, 40}, 30, Color(1, 0.8f, 0));
        c.draw_arc({120, 40}, 30, 0, float(eng::PI) * 1.5f, 0, Color(0, 0.8f, 1), 6);
        c.draw_arc({200, 40}, 30, 0, float(eng::TAU), 0, Color(1, 1, 1), 0.5f);
        for (int i = 0; i < 6; ++i) {
            float w = 0.5f + i * 1.0f;
            c.draw_arc({120, 115}, 8 + i * 7.0f, -float(eng::PI) / 2, float(eng::PI) / 2, 0,
                       Color(1, 0.3f + i * 0.1f, 0.5f), w);
        }
        c.draw_circle({40, 115}, 25, Color(1, 1, 1, 0.5f));
        c.draw_circle({200, 115}, 4, Color(1, 0, 0));
    };
    eng::Image image = frame("scene_circles_arcs");
    expect_color(image, 80, 80, Color(1, 0.8f, 0));
    expect_color(image, 240 + 60, 80, Color(0, 0.8f, 1));  // the arc's start, to the right
    expect_color(image, 221, 23, Color(0, 0.8f, 1));       // near its end, up and a little left
    expect_color(image, 282, 38, Color::hex(0x303030ff));  // a quarter turn left open
    expect_color(image, 400, 230, Color(1, 0, 0));
    // Antialiased: the disc's rim holds blended pixels, not just the disc and the background. The row is
    // off the disc's middle so its edge does not fall on a pixel boundary.
    int blended = 0;
    for (int x = 0; x < 80; ++x) {
        Color c = image.get_pixel(x, 110);
        if (c.g > 0.25f && c.g < 0.75f) ++blended;
    }
    EXPECT_GE(blended, 1);
    EXPECT_LE(blended, 4);
}

TEST_F(SceneScreen, ShaderMaterialsReadTheFrameBehindThem) {
    eng::Node* root = tree_->root();
    auto* backdrop = root->add<Shapes>("backdrop");
    backdrop->paint = [](eng::Canvas& c) {
        c.draw_rect({0, 0, 240, 320}, Color(0.95f, 0.95f, 0.9f));
        c.draw_rect({240, 0, 240, 320}, Color(0.05f, 0.05f, 0.1f));
    };
    sprite(root, "picture", picture(96), {120, 200});

    // A spotlight: a dark overlay with a soft hole.
    auto spotlight = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source(R"(
uniform vec2 center_pos;
uniform float inner;
uniform float outer;
uniform float alpha;
uniform float progress;
void main() {
    vec2 d = v_local - center_pos;
    float hole = smoothstep(inner, outer, dot(d, d));
    frag_color = vec4(0.0, 0.0, 0.0, alpha * hole * progress);
}
)",
                                                                                    "spotlight"));
    spotlight->set_shader_parameter("center_pos", Vec2(120, 200));
    spotlight->set_shader_parameter("inner", 40.0f * 40.0f);
    spotlight->set_shader_parameter("outer", 60.0f * 60.0f);
    spotlight->set_shader_parameter("alpha", 0.75f);
    spotlight->set_shader_parameter("progress", 1.0f);
    auto* overlay = root->add<Shapes>("spotlight");
    overlay->paint = [](eng::Canvas& c) { c.draw_rect({0, 120, 240, 200}, Color()); };
    overlay->set_material(spotlight);

    // A crosshair ring that turns dark over bright ground and light over dark ground.
    auto ring_shader = eng::Shader::from_source(R"(
uniform vec2 rect_size;
uniform float radius_px;
uniform float line_width_px;
uniform float luminance_threshold;
uniform float luminance_feather;
void main() {
    vec2 p = (v_uv - 0.5) * rect_size;
    float d = abs(length(p) - radius_px);
    float a = 1.0 - smoothstep(line_width_px * 0.5 - 0.5, line_width_px * 0.5 + 0.5, d);
    vec3 behind = texture(u_screen_texture, v_screen_uv).rgb;
    float l = dot(behind, vec3(0.2126, 0.7152, 0.0722));
    float bright = smoothstep(luminance_threshold - luminance_feather, luminance_threshold + luminance_feather, l);
    frag_color = vec4(vec3(1.0 - bright), a);
}
)",
                                                "crosshair");
    auto ring_material = std::make_shared<eng::ShaderMaterial>(ring_shader);
    ring_material->set_shader_parameter("rect_size", Vec2(120, 120));
    ring_material->set_shader_parameter("radius_px", 50.0f);
    ring_material->set_shader_parameter("line_width_px", 8.0f);
    ring_material->set_shader_parameter("luminance_threshold", 0.5f);
    ring_material->set_shader_parameter("luminance_feather", 0.1f);
    auto* ring = root->add<Shapes>("ring");
    ring->set_position({240, 80});
    ring->paint = [](eng::Canvas& c) { c.draw_rect({-60, -60, 120, 120}, Color()); };
    ring->set_material(ring_material);

    eng::Image image = frame("scene_shader_behind");
    expect_color(image, 190, 80, Color(0, 0, 0), 0.05f);      // the ring's left side over bright ground
    expect_color(image, 290, 80, Color(1, 1, 1), 0.05f);      // its right side over dark ground
    expect_color(image, 220, 80, Color(0.95f, 0.95f, 0.9f));  // inside the ring the ground shows as it is
    // The spotlight darkens away from its centre and leaves the centre as it was.
    expect_color(image, 10, 310, Color(0.95f, 0.95f, 0.9f) * Color(0.25f, 0.25f, 0.25f));
    Color centre_before = image.get_pixel(120 + 30, 200);
    EXPECT_GT(centre_before.luminance(), 0.1f);
    // Backdrop, picture, spotlight, ring.
    EXPECT_EQ(window_->renderer().draw_calls(), 4);
}

TEST_F(SceneScreen, RenderTargetPictureDrawnAsSprites) {
    eng::Node* root = tree_->root();
    // A live collage in the world, and an offscreen view picturing it through a turned camera.
    auto* collage = root->add<eng::Node2D>("collage");
    collage->set_position({1000, 1000});
    auto pic = picture(128);
    for (int i = 0; i < 4; ++i) {
        auto* s = sprite(collage, "part", pic, {(i % 2) * 128.0f - 64.0f, (i / 2) * 128.0f - 64.0f});
        s->set_rotation(i * 0.2f);
        s->set_modulate(Color(1, 1 - 0.2f * i, 1));
    }
    auto* view = root->add<eng::OffscreenView>("view", eng::Vec2i(256, 256));
    view->set_clear_color(Color(0.1f, 0.1f, 0.3f));
    view->set_source(collage);
    auto* view_camera = view->add<eng::Camera2D>("view_camera");
    view_camera->set_position({1000, 1000});
    view_camera->set_rotation(0.25f);
    view_camera->set_zoom({0.8f, 0.8f});

    // Puzzle-like pieces: quarters of the picture, spread apart.
    for (int i = 0; i < 4; ++i) {
        auto piece =
            eng::Texture::sub_region(view->texture(), {(i % 2) * 128.0f, (i / 2) * 128.0f, 128, 128});
        auto* s = sprite(root, "piece", piece, {80.0f + (i % 2) * 150.0f, 85.0f + (i / 2) * 150.0f});
        s->set_scale({0.9f, 0.9f});
    }
    auto* whole = sprite(root, "whole", view->texture(), {400, 160});
    whole->set_scale({0.5f, 0.5f});
    whole->set_rotation(-0.25f);

    eng::Image image = frame("scene_render_target");
    // The view's clear colour shows in a piece's outer corner.
    expect_color(image, 80 - 55, 85 - 55, Color(0.1f, 0.1f, 0.3f), 0.02f);
    // Nothing of the collage is on screen itself: the world camera is elsewhere.
    expect_color(image, 470, 10, Color::hex(0x303030ff));
    eng::Image target = window_->renderer().read_pixels(view->target());
    target.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/scene_render_target_picture.png");
    // The first part's middle, turned by the camera, lands up and left of the picture's middle.
    Color part = target.get_pixel(66, 91);
    EXPECT_GT(std::abs(part.r - 0.1f) + std::abs(part.g - 0.1f), 0.3f);
    expect_color(target, 128, 3, Color(0.1f, 0.1f, 0.3f), 0.02f);
}

TEST_F(SceneScreen, ImagesLoadFromTheContentRoot) {
    auto root = std::filesystem::path(PATCHWORK_TEST_BINARY_DIR) / "scratch" / "scene_screen";
    std::filesystem::create_directories(root / "assets");
    eng::Image image(32, 32, Color(0, 0.5f, 1, 0.5f));
    ASSERT_TRUE(image.save_png((root / "assets/half.png").string()));
    auto previous = eng::content_root();
    eng::set_content_root(root);
    auto tex = eng::TextureCache::load("assets/half.png");
    eng::set_content_root(previous);
    ASSERT_TRUE(tex);
    auto* s = sprite(tree_->root(), "half", tex, {240, 160});
    s->set_scale({4, 4});
    eng::Image shot = frame("scene_content_image");
    expect_color(shot, 240, 160, eng::lerp(Color::hex(0x303030ff), Color(0, 0.5f, 1), 128.0f / 255));
    eng::TextureCache::clear();
}

}  // namespace
