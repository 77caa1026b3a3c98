// A scrolled list cut at its own edges, on the window and in an offscreen target; the frame goes to
// build/screens and the cut is checked at the pixels on both sides of each edge.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/window.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;

const Color BACKGROUND = Color::hex(0x303030ff);
const Color ROW_COLOURS[2] = {Color(0.9f, 0.2f, 0.2f), Color(0.2f, 0.3f, 0.9f)};
constexpr float ROW_HEIGHT = 80.0f;

// Cuts its children's drawing to a rectangle of its own.
struct ClipBox : eng::Node2D {
    ClipBox(std::string name, eng::Rect2 rect) : Node2D(std::move(name)), rect(rect) {}
    eng::Rect2 rect;
    bool clips_drawing() const override { return true; }
    eng::Rect2 draw_clip_rect() const override { return rect; }
};

struct Fill : eng::Node2D {
    Fill(std::string name, eng::Rect2 rect, Color color)
        : Node2D(std::move(name)), rect(rect), color(color) {}
    eng::Rect2 rect;
    Color color;
    void _draw(eng::Canvas& canvas) override { canvas.draw_rect(rect, color); }
};

class ScrollClipScreen : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen_.ok());
        eng::Gui& gui = eng::Gui::global();
        gui.reset();
        gui.set_default_theme(nullptr);
        gui.set_visible_size(screen_.display().visible_size());
        gui.attach(screen_.tree());
    }
    void TearDown() override {
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }

    test_support::ScreenHarness screen_{{480, 400}, BACKGROUND};
};

TEST_F(ScrollClipScreen, ListScrolledHalfARowIsCutAtItsEdges) {
    auto* layer = screen_.tree().root()->add<eng::CanvasLayer>("UI");
    auto* scroll = layer->add<eng::ScrollContainer>("List");
    scroll->set_rect({{100, 100}, {300, 200}});
    auto* rows = scroll->add<eng::VBoxContainer>("Rows");
    rows->add_theme_constant_override("separation", 0);
    for (int i = 0; i < 6; ++i) {
        auto* row = rows->add<eng::ColorRect>("Row" + std::to_string(i), ROW_COLOURS[i % 2]);
        row->set_custom_minimum_size({0, ROW_HEIGHT});
    }
    eng::Gui::global().flush_layout();
    scroll->set_scroll_vertical(ROW_HEIGHT * 0.5f);

    // An offscreen picture cut to its top quarter: a flipped cut would show at its foot instead.
    auto* view = screen_.tree().root()->add<eng::OffscreenView>("View", eng::Vec2i(64, 64));
    view->set_clear_color(Color(0, 0, 0, 1));
    auto* box = view->add<ClipBox>("Box", eng::Rect2(0, 0, 64, 16));
    box->add<Fill>("Everything", eng::Rect2(0, 0, 64, 64), Color(1, 1, 1));

    eng::Image image = screen_.frame("scroll_clip_half_row", [] { eng::Gui::global().flush_layout(); });
    struct Case {
        int x, y;
        Color want;
        const char* where;
    };
    // Rows stand at 60, 140, 220 and 300 on screen: the first half out above the list, the fourth past it.
    const Case cases[] = {
        {250, 99, BACKGROUND, "above the top edge, where the first row's hidden half lies"},
        {250, 100, ROW_COLOURS[0], "the top edge: the first row's visible half"},
        {250, 139, ROW_COLOURS[0], "the first row's last line"},
        {250, 140, ROW_COLOURS[1], "the second row"},
        {250, 299, ROW_COLOURS[0], "the third row's last line at the bottom edge"},
        {250, 300, BACKGROUND, "below the bottom edge, where the fourth row would start"},
        {99, 200, BACKGROUND, "left of the list"},
        {400, 200, BACKGROUND, "right of the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        test_support::ScreenHarness::expect_color(image, c.x, c.y, c.want);
    }

    eng::Image target = screen_.window().renderer().read_pixels(view->target());
    test_support::ScreenHarness::expect_color(target, 32, 2, Color(1, 1, 1));
    test_support::ScreenHarness::expect_color(target, 32, 15, Color(1, 1, 1));
    test_support::ScreenHarness::expect_color(target, 32, 16, Color(0, 0, 0));
    test_support::ScreenHarness::expect_color(target, 32, 60, Color(0, 0, 0));
}

}  // namespace
