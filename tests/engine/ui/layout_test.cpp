/*
 * Checks where controls end up: anchors and offsets, minimum sizes, boxes, margins, flow, labels
 * and scrolling, left to right and mirrored. Most tests add controls to the fixture's layer, give
 * them sizes or a rect, let the layout settle and compare rects with numbers that can be worked
 * out by hand. Child rects are relative to their parent. Containers place children during the
 * layout pass, hence the calls to settle() after changes, while the anchor tests read a control's
 * rect straight away. The visible area, the default direction and the default theme are shared
 * through the global Gui.
 */
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "ui_fixture.h"

namespace {

using eng::Control;
using eng::Rect2;
using eng::Vec2;

class LayoutTest : public UiFixture {
  public:
    void SetUp() override {
        // This override replaces the fixture's own set-up, which therefore has to be called by
        // name, and before anything uses the layer.
        UiFixture::SetUp();
        std::string content = PATCHWORK_TEST_CONTENT_DIR;
        theme = eng::Theme::load(content + "/theme/theme_quillmere", content);
        ASSERT_NE(theme, nullptr);
    }
    std::shared_ptr<eng::Theme> theme;
};

// Mirroring keeps y and the size and turns x into 1280 - x - width: the top left control at 10
// goes to 1280 - 10 - 200 = 1070. Centred and full-width rects are their own mirror image.
TEST_F(LayoutTest, AnchorsAndOffsetsPlaceAControlAndMirrorRightToLeft) {
    struct Case {
        const char* what;
        Control::Preset preset;
        float margin;
        Rect2 ltr, rtl;
    };
    // A 200x100 control in the 1280x720 visible area.
    const Case cases[] = {
        {"top left", Control::Preset::TOP_LEFT, 10, {10, 10, 200, 100}, {1070, 10, 200, 100}},
        {"top right", Control::Preset::TOP_RIGHT, 10, {1070, 10, 200, 100}, {10, 10, 200, 100}},
        {"bottom left", Control::Preset::BOTTOM_LEFT, 0, {0, 620, 200, 100}, {1080, 620, 200, 100}},
        {"centre", Control::Preset::CENTER, 0, {540, 310, 200, 100}, {540, 310, 200, 100}},
        {"full rect", Control::Preset::FULL_RECT, 20, {20, 20, 1240, 680}, {20, 20, 1240, 680}},
        {"left wide", Control::Preset::LEFT_WIDE, 0, {0, 0, 200, 720}, {1080, 0, 200, 720}},
    };
    for (const Case& c : cases) {
        auto* control = layer->add<Control>(c.what);
        // The size comes before the preset, which keeps it along any axis the anchors do not
        // stretch. CENTER thus gives x = (1280 - 200) / 2 = 540 and y = (720 - 100) / 2 = 310,
        // while LEFT_WIDE keeps the width and replaces the height.
        control->set_size({200, 100});
        control->set_anchors_and_offsets_preset(c.preset, c.margin);
        EXPECT_EQ(control->rect(), c.ltr) << c.what;
        control->set_layout_direction(Control::LayoutDirection::RTL);
        EXPECT_TRUE(control->is_layout_rtl());
        EXPECT_EQ(control->rect(), c.rtl) << c.what << " right to left";
        control->set_layout_direction(Control::LayoutDirection::INHERITED);
        // Going back must give the first rect exactly, so mirroring may not overwrite the stored
        // offsets.
        EXPECT_EQ(control->rect(), c.ltr) << c.what << " back";
        control->queue_free();
    }
}

TEST_F(LayoutTest, AnchoredControlsFollowTheVisibleAreaAndTheirMinimum) {
    auto* bar = layer->add<Control>("Bar");
    bar->set_anchors_and_offsets_preset(Control::Preset::BOTTOM_WIDE);
    bar->set_offset(eng::SIDE_TOP, -80);
    int resized = 0, minimum = 0;
    // Connected after the bar is placed, so that only the changes below are counted.
    bar->resized.connect([&] { ++resized; });
    bar->minimum_size_changed.connect([&] { ++minimum; });
    eng::Gui::global().set_visible_size({1000, 500});
    // The bottom edge follows the area to 500 and the top offset of -80 puts the bar at 420.
    EXPECT_EQ(bar->rect(), Rect2(0, 420, 1000, 80));
    bar->set_custom_minimum_size({0, 120});  // grows downward, the way it grows by default
    EXPECT_EQ(bar->rect(), Rect2(0, 420, 1000, 120));
    bar->set_custom_minimum_size({0, 120});
    // Once for the new visible area and once for the larger minimum. Setting the same minimum
    // again raises neither notice.
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(minimum, 1);
}

TEST_F(LayoutTest, PivotAndScaleWorkAboutTheCentre) {
    auto* c = layer->add<Control>("Scaled");
    c->set_rect(Rect2(100, 100, 200, 100));
    c->set_pivot_offset({100, 50});
    c->set_scale({1.5f, 1.5f});
    // The pivot stays put at (200, 150) while everything else scales away from it: the left edge
    // goes to 200 - 1.5 * 100 = 50 and the top to 150 - 1.5 * 50 = 75.
    Rect2 r = c->global_rect();
    EXPECT_NEAR(r.position.x, 50.0f, 1e-4f);
    EXPECT_NEAR(r.position.y, 75.0f, 1e-4f);
    EXPECT_NEAR(r.size.x, 300.0f, 1e-4f);
}

TEST_F(LayoutTest, BoxesStackWithSeparationAndShareExtraRoom) {
    auto* box = layer->add<eng::VBoxContainer>("Box");
    box->add_theme_constant_override("separation", 10);
    auto* a = box->add<Control>("A");
    auto* b = box->add<Control>("B");
    auto* c = box->add<Control>("C");
    a->set_custom_minimum_size({50, 20});
    b->set_custom_minimum_size({80, 30});
    c->set_custom_minimum_size({60, 40});
    b->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
    c->set_size_flags_horizontal(Control::SIZE_SHRINK_END);
    box->set_rect(Rect2(0, 0, 200, 200));
    settle();
    // The width is that of the widest child; the height is 20 + 30 + 40 plus two gaps of 10.
    EXPECT_EQ(box->get_combined_minimum_size(), Vec2(80, 110));
    EXPECT_EQ(a->rect(), Rect2(0, 0, 200, 20));
    EXPECT_EQ(b->rect(), Rect2(0, 30, 200, 120));  // 90 units to spare, all to the expanding child
    // Shrunk to its minimum width and pushed to the end: x = 200 - 60. Its y follows B and one
    // gap: 30 + 120 + 10.
    EXPECT_EQ(c->rect(), Rect2(140, 160, 60, 40));
    // A hidden child takes no room.
    b->hide();
    settle();
    // The gap beside the hidden child goes too: 20 for A and a single gap of 10.
    EXPECT_EQ(c->rect().position.y, 30.0f);
}

TEST_F(LayoutTest, ARowAndItsMarginsMirrorRightToLeft) {
    auto* margins = layer->add<eng::MarginContainer>("Margins");
    margins->add_theme_constant_override("margin_left", 30);
    margins->add_theme_constant_override("margin_right", 10);
    auto* row = margins->add<eng::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 0);
    auto* a = row->add<Control>("A");
    auto* b = row->add<Control>("B");
    a->set_custom_minimum_size({100, 10});
    b->set_custom_minimum_size({50, 10});
    margins->set_rect(Rect2(0, 0, 400, 50));
    settle();
    // What the margins leave: 400 - 30 - 10 = 360.
    EXPECT_EQ(row->rect(), Rect2(30, 0, 360, 50));
    EXPECT_EQ(a->position().x, 0.0f);
    EXPECT_EQ(b->position().x, 100.0f);
    eng::Gui::global().set_default_rtl(true);
    // The margins swap sides, so the row starts at the 10 of the right margin. Inside it, A ends
    // at the right edge, 360 - 100 = 260, and B lies before it at 260 - 50 = 210.
    EXPECT_EQ(row->rect(), Rect2(10, 0, 360, 50));
    EXPECT_EQ(a->position().x, 260.0f);
    EXPECT_EQ(b->position().x, 210.0f);
}

TEST_F(LayoutTest, FlowWrapsIntoRowsAndSaysSoAfterSorting) {
    auto* flow = layer->add<eng::FlowContainer>("Flow");
    flow->add_theme_constant_override("h_separation", 10);
    flow->add_theme_constant_override("v_separation", 5);
    std::vector<Control*> items;
    for (int i = 0; i < 5; ++i) {
        auto* item = flow->add<Control>("I" + std::to_string(i));
        // Heights alternate between 20 and 30, so that both rows hold unequal items.
        item->set_custom_minimum_size({100, 20 + 10.0f * (i % 2)});
        items.push_back(item);
    }
    // What a backdrop sizing itself to the flow would see: the children's final places.
    Rect2 seen;
    int notices = 0;
    // The handler measures the children during the notice itself, so it sees the right rects only
    // if the notice comes after they are placed.
    flow->sort_children.connect([&] {
        ++notices;
        seen = items.front()->rect();
        for (Control* c : items) {
            seen = seen.merge(c->rect());
        }
    });
    // Three items and two gaps need 320 and fit in 330; a fourth would need 430. The rows hold
    // three and two items, each row 30 high, so the total is 30 + 5 + 30 = 65, more than the
    // height of 10 given here.
    flow->set_rect(Rect2(0, 0, 330, 10));
    settle();
    EXPECT_EQ(flow->line_count(), 2);
    EXPECT_EQ(items[2]->rect(), Rect2(220, 0, 100, 30));  // stretched to its row's height
    EXPECT_EQ(items[3]->rect(), Rect2(0, 35, 100, 30));
    // The number of layout passes is left open; only the state at the last notice matters.
    EXPECT_GE(notices, 1);
    EXPECT_EQ(seen, Rect2(0, 0, 320, 65));
    EXPECT_EQ(flow->get_combined_minimum_size().y, 65.0f);
    eng::Gui::global().set_default_rtl(true);
    settle();
    // The first item of each row ends at the right edge: 330 - 100.
    EXPECT_EQ(items[0]->rect().position.x, 230.0f);
    EXPECT_EQ(items[3]->rect().position.x, 230.0f);
}

TEST_F(LayoutTest, LabelMinimumSizeFollowsItsTextAndGrowsItsContainer) {
    layer->set_name("UI");
    auto* box = layer->add<eng::VBoxContainer>("Box");
    box->set_theme(theme);
    auto* label = box->add<eng::Label>("Label", "OK");
    settle();
    Vec2 small = label->get_combined_minimum_size();
    EXPECT_GT(small.x, 20.0f);
    label->set_text("A much longer line of text");
    settle();
    EXPECT_GT(label->get_combined_minimum_size().x, small.x * 3.0f);
    // The box was given no width of its own, so it follows the label's minimum.
    EXPECT_EQ(box->size().x, label->get_combined_minimum_size().x);
    // Wrapped, the label asks for no width but for height at the width it is given.
    label->set_autowrap(true);
    // The width is fixed at 120 and the height left at 0, so the height comes from the wrapped
    // text alone.
    box->set_rect(Rect2(0, 0, 120, 0));
    settle();
    // What is left is the backdrop's margins and the outline, whatever the theme makes them.
    float frame =
        label->background_style()->minimum_size().x + 2.0f * label->get_theme_constant("outline_size");
    EXPECT_LT(label->get_combined_minimum_size().x - frame, 20.0f);
    EXPECT_GT(label->size().y, small.y * 2.0f);
}

TEST_F(LayoutTest, ALabelShapesOnlyWhenItsTextFontOrSizeChange) {
    auto* label = layer->add<eng::Label>("Label", "Options");
    label->set_theme(theme);
    // Called for its effect: it forces the first shaping, so that the count read next is a settled
    // baseline.
    label->get_combined_minimum_size();
    unsigned passes = label->layout().shape_passes();
    label->set_position({40, 40});
    label->add_theme_color_override("font_color", eng::Color(1, 0, 0, 1));
    label->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    label->get_combined_minimum_size();
    // Position, colour and alignment change how the glyphs are placed or painted, not which glyphs
    // there are.
    EXPECT_EQ(label->layout().shape_passes(), passes);
    label->add_theme_font_size_override("font_size", 40);
    label->get_combined_minimum_size();
    EXPECT_EQ(label->layout().shape_passes(), passes + 1);
}

TEST_F(LayoutTest, SwappingTheDefaultFontReachesEveryControlWithTheNotice) {
    eng::Gui::global().set_default_theme(theme);
    auto* label = layer->add<eng::Label>("Label", "Hello");
    auto* button = layer->add<eng::Button>("Button", "Play");
    int notices = 0;
    // Connected after the default theme is set, so that the notices counted come from the font
    // swap.
    label->theme_changed.connect([&] { ++notices; });
    button->theme_changed.connect([&] { ++notices; });
    std::string dir = PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/";
    auto before = label->layout().lines()[0].glyphs[0].face;
    theme->set_default_font(eng::Font::load(dir + "asia_hangul.ttf"));
    // One for each control, raised before set_default_font() returns: there is no settle() in
    // between.
    EXPECT_EQ(notices, 2);
    EXPECT_NE(label->layout().lines()[0].glyphs[0].face, before);
    EXPECT_EQ(button->layout().font(), theme->default_font());
    // The default theme lives in the global Gui and would otherwise outlast this test.
    eng::Gui::global().set_default_theme(nullptr);
}

TEST_F(LayoutTest, AScrollContainerFollowsTheFocus) {
    auto* scroll = layer->add<eng::ScrollContainer>("Scroll");
    scroll->set_rect(Rect2(0, 0, 300, 200));
    auto* list = scroll->add<eng::VBoxContainer>("List");
    list->add_theme_constant_override("separation", 0);
    std::vector<eng::Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* b = list->add<eng::Button>("Row" + std::to_string(i));
        b->set_custom_minimum_size({100, 50});
        rows.push_back(b);
    }
    settle();
    // Ten rows of 50 make 500, of which 200 show at a time.
    EXPECT_EQ(scroll->max_scroll().y, 300.0f);
    rows[0]->grab_focus();
    for (int i = 0; i < 6; ++i) {
        action("ui_down");
    }
    EXPECT_TRUE(rows[6]->has_focus());
    EXPECT_EQ(scroll->scroll_vertical(), 150.0f);  // row 6 (300..350) just fits at the bottom
    rows[1]->grab_focus();
    // Row 1 (50..100) lies above the visible part, so the view moves up just far enough to show
    // its top.
    EXPECT_EQ(scroll->scroll_vertical(), 50.0f);
    mouse_move({100, 100});
    // Pressing button 5 over the list scrolls it further down; the distance is deliberately not
    // pinned.
    mouse_button({100, 100}, true, 5);
    EXPECT_GT(scroll->scroll_vertical(), 50.0f);
}

}  // namespace
