// Draws with the canvas straight into the headless window and checks pixels of the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/canvas.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace {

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

    eng::Image finish(const std::string& name) {
        eng::Renderer& r = window_->renderer();
        r.render_to_window(batch_);
        eng::Image frame = r.read_pixels();
        r.end_frame();
        frame.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/" + name + ".png");
        return frame;
    }

    static void expect_near(eng::Color got, eng::Color want, float tolerance = 2.5f / 255.0f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }

    void SetUp() override {
        window_->renderer().begin_frame(window_->pixel_size());
        window_->renderer().set_clear_color(eng::Color::hex(0x202040ff));
    }

    static eng::Window* window_;
    eng::SpriteBatch batch_;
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
    expect_near(frame.get_pixel(150, 90), eng::lerp(eng::Color::hex(0x202040ff), eng::Color(0, 1, 0), 0.5f));
    expect_near(frame.get_pixel(60, 170), eng::Color::hex(0xffcc00ff));
    expect_near(frame.get_pixel(220, 170), eng::Color::hex(0x00ccffff));
    EXPECT_EQ(window_->renderer().draw_calls(), 1);
}

}  // namespace
