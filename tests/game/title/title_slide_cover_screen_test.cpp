// The real game, headless: a whole play won, OK on the success screen, and the collage's slide to the next
// play's title object with the out-and-in zoom. Drawn over a magenta clear colour, no pixel of the window
// is left to it at any point of the slide, the widest view half-way included, on windows of three shapes.
#include <gtest/gtest.h>

#include "tests/game/flow/running_game_screen.h"

namespace {

struct Shape {
    const char* name;
    eng::Vec2i window;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class TitleSlideCoverScreen : public test::RunningGameScreen, public testing::WithParamInterface<Shape> {
  protected:
    TitleSlideCoverScreen() : RunningGameScreen(GetParam().window) {}

    // Pixels of the frame that show the clear colour, drawn as magenta for the count.
    int bare_pixels(const std::string& name) {
        eng::Renderer& renderer = screen_->window().renderer();
        const eng::Color clear = renderer.clear_color();
        renderer.set_clear_color(eng::Color::hex(0xFF00FFFF));
        const eng::Image image = frame(name);
        renderer.set_clear_color(clear);
        int bare = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const eng::Color c = image.get_pixel(x, y);
                bare += c.r > 0.98f && c.g < 0.02f && c.b > 0.98f;
            }
        }
        return bare;
    }
};

TEST_P(TitleSlideCoverScreen, TheSlideBetweenTwoPlaysLeavesNoPartOfTheWindowBare) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    click(*title()->button_play);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
    // Each object found by a tap where the camera shows it, handed to the play as its tap handler gets
    // it: the window's own pointer mapping is not what this test is about.
    for (int taps = 0; !play()->are_all_objects_found() && taps < 100; ++taps) {
        const eng::Vec2 world = play()->get_next_object_world_position();
        camera()->do_scroll(world, 0.01);
        run(0.1);
        play()->_on_single_tap_event(camera()->world_to_screen(world));
        run(1.05);  // taps are locked for a second after each
    }
    ASSERT_TRUE(play()->are_all_objects_found());
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 12.0));
    run(0.3);
    click(*success()->button_ok);

    // The camera's out-and-in move runs alongside the slide, from its first frame to its last.
    ASSERT_TRUE(run_until([&] { return camera()->zoom_out_in(); }, 8.0));
    game::TitleBackground* collage = title()->title_background();
    ASSERT_TRUE(collage);
    EXPECT_TRUE(collage->is_visible_in_tree());
    // Early with the cover fading out, half-way with the view at its widest, late with the cover back.
    const struct {
        double at;
        const char* moment;
    } moments[] = {{0.25, "early"}, {0.5, "widest"}, {0.8, "late"}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        ASSERT_TRUE(run_until([&] { return camera()->zoom_timer() >= m.at; }, 4.0));
        EXPECT_EQ(bare_pixels("title_slide_between_plays_" + std::string(GetParam().name) + "_" + m.moment),
                  0)
            << "view size " << camera()->_get_orthographic_size();
    }
    EXPECT_TRUE(run_until([&] { return play()->game_active; }, 10.0));
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleSlideCoverScreen,
                         testing::Values(Shape{"16_9", {1280, 720}}, Shape{"21_9", {1680, 720}},
                                         Shape{"phone_portrait", {720, 1560}}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
