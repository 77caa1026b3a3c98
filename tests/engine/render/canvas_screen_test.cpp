// Draws with the canvas straight into the headless window and checks pixels of the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace {

// Quads, circles, arcs, textures and materials go through one path: the canvas only records
// geometry and runs in a batch, and nothing reaches the window until finish() hands that batch to
// the renderer and reads the frame back. The window is shared by the whole suite, while batch and
// canvas are new for each test. SetUp() opens the frame and finish() closes it, so a test calls
// finish() once, after its last draw. Pixel checks cover blending and sampling; draw call counts
// cover how runs merge.
class CanvasScreen : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        eng::WindowOptions options;
        options.size = {320, 240};
        options.vsync = false;
        window_ = eng::Window::create(options).release();
        ASSERT_NE(window_, nullptr);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    // The pixels are read after the batch is drawn and before end_frame() closes the frame. Tests
    // ask for draw_calls() after this returns, so the count has to outlast end_frame().
    eng::Image finish(const std::string& name) {
        eng::Renderer& r = window_->renderer();
        r.render_to_window(batch_);
        eng::Image frame = r.read_pixels();
        r.end_frame();
        frame.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/" + name + ".png");
        return frame;
    }

    // The tolerance lets a channel be two 8-bit steps off, enough for rounding in a blend: alpha
    // 0x80 is 128/255, about 0.502, where the tests expect 0.5. Alpha itself is not compared.
    static void expect_near(eng::Color got, eng::Color want, float tolerance = 2.5f / 255.0f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }

    // The clear colour set here is what the tests expect wherever nothing was drawn, and what
    // translucent shapes blend with.
    void SetUp() override {
        window_->renderer().begin_frame(window_->pixel_size());
        window_->renderer().set_clear_color(eng::Color::hex(0x202040ff));
    }

    static eng::Window* window_;
    eng::SpriteBatch batch_;
    // Built from batch_, so it must stay declared after it: members are initialised in declaration
    // order.
    eng::Canvas canvas_{batch_};
};

eng::Window* CanvasScreen::window_ = nullptr;

TEST_F(CanvasScreen, QuadsCirclesAndArcs) {
    canvas_.draw_rect({10, 10, 100, 60}, eng::Color::hex(0xff0000ff));
    canvas_.draw_rect({60, 40, 100, 60}, eng::Color::hex(0x00ff0080));
    canvas_.draw_rect({180, 10, 120, 80}, eng::Color::hex(0xffffffff), false, 4.0f);
    canvas_.draw_circle({60, 170}, 40, eng::Color::hex(0xffcc00ff));
    canvas_.draw_arc({180, 170}, 40, 0.0f, 4.0f, 0, eng::Color::hex(0x00ccffff), 6.0f);
    canvas_.draw_arc({270, 170}, 30, 0.0f, float(eng::TAU), 0, eng::Color::hex(0xffffffff), 1.0f);
    eng::Image frame = finish("canvas_shapes");
    expect_near(frame.get_pixel(20, 20), eng::Color::hex(0xff0000ff));
    // Half green over red, and half green over the clear colour.
    expect_near(frame.get_pixel(80, 60), eng::Color(0.5f, 0.5f, 0.0f));
    // (150, 90) is inside the green rectangle, which ends at (160, 100), but past the red one,
    // which ends at (110, 70).
    expect_near(frame.get_pixel(150, 90), eng::lerp(eng::Color::hex(0x202040ff), eng::Color(0, 1, 0), 0.5f));
    expect_near(frame.get_pixel(60, 170), eng::Color::hex(0xffcc00ff));
    // Angle 0 of the arc lies at 180 + 40 = 220, in the middle of its 6 pixel band.
    expect_near(frame.get_pixel(220, 170), eng::Color::hex(0x00ccffff));
    // No shape here has a texture or material, so rectangles, outline, circle and arcs all share
    // one run.
    EXPECT_EQ(window_->renderer().draw_calls(), 1);
}

// A 2x2 picture of four coloured quadrants, 8 pixels a quadrant.
std::shared_ptr<eng::Texture> quadrants() {
    eng::Image image(16, 16);
    const eng::Color colors[4] = {eng::Color::hex(0xff0000ff), eng::Color::hex(0x00ff00ff),
                                  eng::Color::hex(0x0000ffff), eng::Color::hex(0xffffffff)};
    // The index goes row by row: (8, 0) gives 1, green; (0, 8) gives 2, blue; (8, 8) gives 3,
    // white.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.set_pixel(x, y, colors[(y / 8) * 2 + x / 8]);
    return eng::Texture::from_image(std::move(image), "quadrants");
}

TEST_F(CanvasScreen, TexturesRegionsTransformsAndModulation) {
    auto tex = quadrants();
    // The lower half of the picture: blue on the left, white on the right.
    auto blue_white = eng::Texture::sub_region(tex, {0, 8, 16, 8});
    canvas_.draw_texture_rect(*tex, {10, 10, 80, 80});
    canvas_.draw_texture_rect(*blue_white, {100, 10, 80, 40}, eng::Color(1, 1, 1, 0.5f));
    canvas_.draw_texture_rect_region(*tex, {100, 60, 40, 40}, {8, 0, 8, 8}, eng::Color(1, 0, 1));
    // Turned a quarter clockwise about (240, 50): the red quadrant lands at the top right.
    canvas_.set_transform(eng::Transform2D::make(float(eng::PI / 2), {1, 1}, {240, 50}));
    // Centred on the local origin, so the picture turns about its own middle and still covers
    // (200, 10) to (280, 90).
    canvas_.draw_texture_rect(*tex, {-40, -40, 80, 80});
    eng::Image frame = finish("canvas_textures");
    expect_near(frame.get_pixel(25, 25), eng::Color::hex(0xff0000ff));
    expect_near(frame.get_pixel(75, 25), eng::Color::hex(0x00ff00ff));
    expect_near(frame.get_pixel(25, 75), eng::Color::hex(0x0000ffff));
    expect_near(frame.get_pixel(75, 75), eng::Color::hex(0xffffffff));
    expect_near(frame.get_pixel(120, 30), eng::lerp(eng::Color::hex(0x202040ff), eng::Color(0, 0, 1), 0.5f));
    // A green region modulated magenta is black.
    expect_near(frame.get_pixel(120, 80), eng::Color(0, 0, 0));
    expect_near(frame.get_pixel(260, 30), eng::Color::hex(0xff0000ff));
    // A quarter clockwise takes local (x, y) to (-y, x), so (-20, 20) in the blue quadrant lands
    // at (-20, -20) from the centre, which is (220, 30).
    expect_near(frame.get_pixel(220, 30), eng::Color::hex(0x0000ffff));
    // One storage for the texture and its region: one run.
    EXPECT_EQ(window_->renderer().draw_calls(), 1);
}

TEST_F(CanvasScreen, RunsBreakOnTextureChangesOnly) {
    // Same pixels but two separate storages, so a run must break between them even though they
    // look alike.
    auto a = quadrants();
    auto b = quadrants();
    canvas_.draw_texture(*a, {0, 0});
    canvas_.draw_texture(*a, {20, 0});
    canvas_.draw_texture(*b, {40, 0});
    canvas_.draw_rect({60, 0, 16, 16}, eng::Color());
    canvas_.draw_circle({90, 8}, 8, eng::Color());
    canvas_.draw_texture(*a, {100, 0});
    finish("canvas_runs");
    // The runs are a twice, b, the untextured rectangle with the circle, then a again. The last a
    // cannot join the first run, as that would change the drawing order.
    EXPECT_EQ(window_->renderer().draw_calls(), 4);
}

TEST_F(CanvasScreen, MaterialReadsTheFrameBehindAndTakesUniforms) {
    auto invert = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source(R"(
uniform float amount;
uniform vec4 tint;
uniform vec2 offset;
void main() {
    vec3 behind = texture(u_screen_texture, v_screen_uv + offset * u_screen_pixel_size).rgb;
    frag_color = vec4(mix(behind, vec3(1.0) - behind, amount) * tint.rgb, 1.0);
}
)",
                                                                                 "invert"));
    invert->set_shader_parameter("amount", 1.0f);
    invert->set_shader_parameter("tint", eng::Color(1, 1, 0.5f));
    invert->set_shader_parameter("offset", eng::Vec2(0, 0));
    canvas_.draw_rect({0, 0, 160, 240}, eng::Color::hex(0xffffffff));
    canvas_.begin_item();
    canvas_.set_material(invert.get());
    // Spans x 80 to 240, so it has white behind it up to 160 and the clear colour beyond.
    canvas_.draw_rect({80, 40, 160, 160}, eng::Color());
    canvas_.set_material(nullptr);
    // A second item with the same material sees the first one's result behind it.
    canvas_.begin_item();
    canvas_.set_material(invert.get());
    canvas_.draw_rect({200, 160, 100, 60}, eng::Color());
    eng::Image frame = finish("canvas_screen_material");
    expect_near(frame.get_pixel(40, 100), eng::Color(1, 1, 1));
    expect_near(frame.get_pixel(120, 100), eng::Color(0, 0, 0));
    eng::Color clear = eng::Color::hex(0x202040ff);
    expect_near(frame.get_pixel(200, 100), eng::Color(1 - clear.r, 1 - clear.g, (1 - clear.b) * 0.5f));
    // Inverted twice, with blue halved each time: (1 - (1 - b) * 0.5) * 0.5 is (1 + b) * 0.25.
    // Without a new screen copy for the second item this pixel would show a single inversion.
    expect_near(frame.get_pixel(220, 180), eng::Color(clear.r, clear.g, (1 + clear.b) * 0.25f));
    // Right of the first rectangle, which ends at x 240, so inverted only once.
    expect_near(frame.get_pixel(280, 180), eng::Color(1 - clear.r, 1 - clear.g, (1 - clear.b) * 0.5f));
}

TEST_F(CanvasScreen, BrokenShaderIsReportedOnceAndDrawsNothing) {
    eng::LogCapture log;
    auto broken = std::make_shared<eng::ShaderMaterial>(
        eng::Shader::from_source("void main() { frag_color = nonsense; }", "shaders/broken"));
    // The plain rectangle between the broken ones keeps them in separate runs, so the shader is
    // met twice and the single log line below proves it is not reported again.
    for (int i = 0; i < 2; ++i) {
        canvas_.set_material(broken.get());
        canvas_.draw_rect({0, 0, 100, 100}, eng::Color());
        canvas_.set_material(nullptr);
        canvas_.draw_rect({100, 0, 100, 100}, eng::Color());
    }
    eng::Image frame = finish("canvas_broken_shader");
    EXPECT_EQ(log.count("Shader shaders/broken: does not compile"), 1);
    expect_near(frame.get_pixel(50, 50), eng::Color::hex(0x202040ff));
    // The runs after a broken one must still be drawn.
    expect_near(frame.get_pixel(150, 50), eng::Color(1, 1, 1));
}

TEST_F(CanvasScreen, RenderTargetPictureDrawnByRegion) {
    eng::RenderTarget target({64, 64});
    target.set_clear_color(eng::Color::hex(0x0000ffff));
    eng::SpriteBatch offscreen;
    eng::Canvas into(offscreen);
    into.draw_rect({0, 0, 32, 32}, eng::Color::hex(0xff0000ff));
    into.draw_circle({48, 48}, 12, eng::Color::hex(0xffff00ff));
    // The target is filled while the window's frame is open, and before finish() draws the quads
    // that sample it.
    window_->renderer().render_to_target(target, offscreen);
    eng::Image picture = window_->renderer().read_pixels(target);
    picture.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/render_target_picture.png");
    expect_near(picture.get_pixel(4, 4), eng::Color(1, 0, 0));
    expect_near(picture.get_pixel(48, 48), eng::Color(1, 1, 0));
    expect_near(picture.get_pixel(60, 4), eng::Color(0, 0, 1));

    canvas_.draw_texture_rect(*target.texture(), {0, 0, 128, 128});
    // The lower right quarter, drawn four times as large: frame (224, 64) is picture (32 + 16, 32
    // + 16), the circle's centre.
    auto corner = eng::Texture::sub_region(target.texture(), {32, 32, 32, 32});
    canvas_.draw_texture_rect(*corner, {160, 0, 128, 128});
    eng::Image frame = finish("canvas_render_target");
    // At double size this is picture (5, 5), in the red square. A picture sampled upside down
    // would show blue here.
    expect_near(frame.get_pixel(10, 10), eng::Color(1, 0, 0));
    expect_near(frame.get_pixel(120, 10), eng::Color(0, 0, 1));
    expect_near(frame.get_pixel(224, 64), eng::Color(1, 1, 0));
    expect_near(frame.get_pixel(164, 4), eng::Color(0, 0, 1));
}

}  // namespace
