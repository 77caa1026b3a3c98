// A panel of labels and buttons in six scripts, left to right and right to left, drawn through the tree; the
// frames go to build/screens and a few places are checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/toggle_button.h"
#include "engine/ui/v_box_container.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

// Builds the panel once per test on a real screen. Positions in the interface are used directly as
// pixels of the saved frame, so the two must share one scale.
class UiScreen : public testing::Test {
  protected:
    void SetUp() override {
        // Comes first because display_ is null when the screen could not be opened, and the lines
        // below use it.
        ASSERT_TRUE(screen_.ok());
        map_.load_default_actions();
        map_.attach(*tree_);
        eng::Gui& gui = eng::Gui::global();
        gui.reset();
        gui.set_input_map(&map_);
        gui.set_visible_size(display_->visible_size());
        gui.attach(*tree_);
        std::string content = PATCHWORK_TEST_CONTENT_DIR;
        theme_ = eng::Theme::load(content + "/theme/theme_quillmere", content);
        ASSERT_NE(theme_, nullptr);
        // The theme is in place before build() makes the controls, so they start out with its
        // fonts and styles.
        gui.set_default_theme(theme_);
        build();
    }
    void TearDown() override {
        eng::Gui& gui = eng::Gui::global();
        // The interface and the map let go of the tree first, since the tree belongs to screen_
        // and outlives this function only by a little.
        gui.detach();
        map_.detach();
        gui.reset();
        // The interface outlives the test, and the last pass leaves it right to left. Clearing the
        // theme, the direction and the map keeps them from reaching the next test.
        gui.set_default_theme(nullptr);
        gui.set_default_rtl(false);
        gui.set_input_map(nullptr);
    }

    // One row: a label naming the script and a button in it.
    void row(eng::VBoxContainer* list, const std::string& name, const std::string& label,
             const std::string& caption) {
        auto* r = list->add<eng::HBoxContainer>(name);
        auto* l = r->add<eng::Label>(name + "Label", label);
        // The label takes the spare width of the row and so pushes the button to its far end. The
        // left and right check in the test depends on this.
        l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
        auto* b = r->add<eng::Button>(name + "Button", caption);
        // Every button is at least 220 wide, so short captions still leave room for sampling
        // colours; the zero sets no least height.
        b->set_custom_minimum_size({220.0f, 0.0f});
    }
    void build() {
        auto* layer = tree_->root()->add<eng::CanvasLayer>("UI");
        panel_ = layer->add<eng::Panel>("Panel");
        panel_->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT, 30.0f);
        auto* margins = panel_->add<eng::MarginContainer>("Margins");
        margins->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"}) {
            margins->add_theme_constant_override(side, 28);
        }
        auto* list = margins->add<eng::VBoxContainer>("List");
        auto* heading = list->add<eng::Label>("Heading", "Languages · Языки · اللغات 2");
        heading->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
        heading->add_theme_font_size_override("font_size", 34);
        row(list, "Latin", "English", "Play");
        row(list, "Cyrillic", "Русский", "Играть");
        row(list, "Arabic", "القطع: 12 من 30", "العب الآن");
        row(list, "Japanese", "日本語", "あそぶ");
        row(list, "Korean", "한국어", "플레이");
        row(list, "Chinese", "中文", "开始游戏");
        auto* sound = list->add<eng::ToggleButton>("Sound", "Sound");
        sound->set_pressed(true);
        sound->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_BEGIN);
    }
    // Expects the name given to row(), without its ending: "Latin" finds "LatinButton".
    eng::Button* button(const std::string& name) { return panel_->find_as<eng::Button>(name + "Button"); }

    eng::Image frame(const std::string& name) {
        return screen_.frame(name, [] { eng::Gui::global().flush_layout(); });
    }
    void hover(eng::Control* c) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        // Reads the rectangle the control has now, so the layout must be flushed before this call,
        // or the pointer goes to an old place.
        e->position = c->global_rect().center();
        tree_->push_input(std::move(e));
    }
    // Cuts the position down to a whole pixel, so 8.7 reads pixel 8.
    static Color at(const eng::Image& image, Vec2 p) {
        return image.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Allows 0.03 on each channel, which is about 7 steps of 255, to absorb rounding on the way
    // through the renderer. Alpha is not compared.
    static void expect_near(Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    }
    // The colour of a theme style of buttons.
    Color style_color(const char* state) {
        // Works only for states whose style is a StyleBoxFlat, because the cast gives null for any
        // other kind.
        return std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme_->get_stylebox("Button", state))
            ->bg_color();
    }

    // Must stay the first member: the initialisers of tree_ and display_ read it, and members are
    // initialised in the order of their declaration.
    test_support::ScreenHarness screen_{{1000, 800}, Color::hex(0x9CC9D6FF)};
    eng::SceneTree* tree_ = &screen_.tree();
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    eng::InputMap map_;
    std::shared_ptr<eng::Theme> theme_;
    eng::Panel* panel_ = nullptr;
};

TEST_F(UiScreen, PanelInSixScriptsWithFocusAndHoverBothDirections) {
    struct Pass {
        const char* name;
        bool rtl;
    };
    // Both passes use the same panel, so the second one also shows that controls already built
    // follow a change of direction.
    for (const Pass& pass : {Pass{"ui_panel_ltr", false}, Pass{"ui_panel_rtl", true}}) {
        eng::Gui::global().set_default_rtl(pass.rtl);
        // Changing the direction moves the buttons. The layout is settled here so that hover()
        // below aims at their new places.
        eng::Gui::global().flush_layout();
        button("Cyrillic")->grab_focus();
        hover(button("Japanese"));
        // Focus and hover are set before this one frame, so a single picture shows all three
        // looks.
        eng::Image image = frame(pass.name);

        eng::Rect2 latin = button("Latin")->global_rect();
        eng::Rect2 label = panel_->find_as<eng::Label>("LatinLabel")->global_rect();
        // Buttons sit at the end of each row: right in left-to-right, left in right-to-left.
        EXPECT_EQ(latin.position.x > label.position.x, !pass.rtl) << pass.name;
        // The plain, the hovered and the focused button, each in its own look.
        Vec2 inside(8.0f, latin.size.y * 0.5f);
        // The sample lies 8 pixels in from the left edge and half-way down. The offset comes from
        // the Latin button and serves the Japanese one too, as both are rows of the same kind.
        expect_near(at(image, latin.position + inside), style_color("normal"), pass.name);
        eng::Rect2 japanese = button("Japanese")->global_rect();
        expect_near(at(image, japanese.position + inside), style_color("hover"), pass.name);
        eng::Rect2 cyrillic = button("Cyrillic")->global_rect();
        // Three pixels above the top edge at mid-width, where the focus frame is drawn outside the
        // button. A button at (700, 200) that is 220 wide would be sampled at (810, 197).
        Vec2 frame_edge = cyrillic.position + Vec2(cyrillic.size.x * 0.5f, -3.0f);
        expect_near(at(image, frame_edge), Color::hex(0xFFC23DFF), pass.name);
    }
}

}  // namespace
