// The shared widgets drawn through the tree with the game's theme: the common buttons in each of their
// looks, left to right and in Arabic, a label under high contrast, and the flash half-way; the frames go to
// build/screens and a few places are checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/toggle_button.h"
#include "engine/ui/v_box_container.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/flash_screen.h"
#include "game/widgets/flow_container_background.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/timer_label.h"
#include "tests/game/widgets/widget_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;
using game::ButtonMinimum;

// Joins a real window, a scene tree, the input map and the global Gui, so that a test can push
// input, step, draw and read pixels back. SetUp wires them together and TearDown takes them apart
// in the order their links need.
class WidgetsScreen : public testing::Test {
  protected:
    void SetUp() override {
        tree_ = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        ASSERT_TRUE(screen_.ok());
        map_.load_default_actions();
        map_.attach(*tree_);
        eng::Gui& gui = eng::Gui::global();
        // The Gui is shared by the whole program, so it is cleared before this test's input map,
        // size and tree are given to it.
        gui.reset();
        gui.set_input_map(&map_);
        gui.set_visible_size(display_->visible_size());
        gui.attach(*tree_);
        content_ = PATCHWORK_TEST_CONTENT_DIR;
        previous_root_ = eng::content_root();
        eng::set_content_root(content_);
        eng::Translations::instance().load(content_);
        eng::Translations::instance().set_locale("en");
        theme_ = eng::Theme::load(content_ + "/theme/theme_quillmere", content_);
        ASSERT_NE(theme_, nullptr);
        gui.set_default_theme(theme_);
    }
    void TearDown() override {
        // The high-contrast test paints this shared style box black. It is made transparent again
        // while the theme is still at hand, so no other holder of the box keeps the black.
        backdrop()->set_bg_color(Color(0, 0, 0, 0));
        eng::Gui& gui = eng::Gui::global();
        // The Gui and the input map let go of the tree before it is destroyed. The tree goes while
        // the window still exists, and only then are the Gui's theme, direction and map cleared.
        gui.detach();
        map_.detach();
        tree_.reset();
        gui.reset();
        gui.set_default_theme(nullptr);
        gui.set_default_rtl(false);
        gui.set_input_map(nullptr);
        eng::set_content_root(previous_root_);
    }

    // Big bright tiles behind the interface, as a patchwork picture would be.
    void busy_background(eng::Node* parent) {
        // The index steps by 5 across and by 3 down, modulo 6, so neighbouring tiles always differ
        // in colour: (0,0) takes 0, (1,0) takes 5 and (0,1) takes 3. Seven columns end at 7 * 190
        // - 20 = 1310 and four rows at 4 * 190 - 30 = 730, enough to cover 1280 by 720.
        const Color tiles[] = {Color::hex(0xF2C14EFF), Color::hex(0x8BD17CFF), Color::hex(0xF78154FF),
                               Color::hex(0xFFFFFFFF), Color::hex(0x5FA8D3FF), Color::hex(0xB388EBFF)};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                auto* tile = parent->add<eng::ColorRect>("Tile", tiles[(x * 5 + y * 3) % 6]);
                tile->set_rect(eng::Rect2(x * 190.0f - 20.0f, y * 190.0f - 30.0f, 190.0f, 190.0f));
            }
        }
    }

    // One row of the panel: the name of a look and a common button showing it.
    eng::Button* row(eng::VBoxContainer* list, const std::string& name, const std::string& caption,
                     const ButtonMinimum::Settings& settings) {
        // The label goes in first and expands, which pushes the button to the end of the row. The
        // direction check relies on the label being child 0.
        auto* r = list->add<eng::HBoxContainer>(name);
        auto* l = r->add<eng::Label>(name + "Label", caption);
        l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
        l->set_vertical_alignment(eng::Label::VerticalAlignment::CENTER);
        auto* b = r->add<eng::Button>(name + "Button");
        b->set_custom_minimum_size({240.0f, 0.0f});
        ButtonMinimum::attach(*b, settings);
        return b;
    }
    // Plain pointers to buttons that the tree owns, valid until their UI layer is removed.
    struct Panel {
        eng::Button* normal;
        eng::Button* hover;
        eng::Button* pressed;
        eng::Button* focused;
        eng::Button* disabled;
    };
    // names[0] is the heading and names[1] to names[5] caption the rows, in the order of the
    // Panel's fields.
    Panel button_panel(const char* const names[6]) {
        auto* ui = tree_->root()->add<eng::CanvasLayer>("UI");
        auto* panel = ui->add<eng::Panel>("Panel");
        panel->set_anchors_and_offsets_preset(eng::Control::Preset::CENTER);
        // Leaves 290 units free on the left and right (290 + 700 + 290 = 1280) and 24 above and
        // below. The flash test samples its corner in that free border.
        panel->set_rect(eng::Rect2(290.0f, 24.0f, 700.0f, 672.0f));
        auto* margins = panel->add<eng::MarginContainer>("Margins");
        margins->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"}) {
            margins->add_theme_constant_override(side, 36);
        }
        auto* list = margins->add<eng::VBoxContainer>("List");
        auto* heading = list->add<eng::Label>("Heading", names[0]);
        heading->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
        heading->add_theme_font_size_override("font_size", 36);
        Panel p{};
        p.normal = row(list, "Normal", names[1], {.translation_key = "OK"});
        p.hover = row(list, "Hover", names[2], {.translation_key = "CANCEL"});
        p.pressed = row(list, "Pressed", names[3], {.translation_key = "BACK", .back_button = true});
        p.focused = row(list, "Focused", names[4], {.translation_key = "OK"});
        p.disabled = row(list, "Disabled", names[5], {.translation_key = "CANCEL"});
        p.disabled->set_disabled(true);
        // Settles the layout so that the returned buttons already have their final rectangles.
        eng::Gui::global().flush_layout();
        return p;
    }
    // The pointer holds one button down and rests on none else; the hover look of another comes from its
    // pointer notice, and the controller focus is on a third.
    void show_looks(const Panel& p) {
        // The press is aimed at the button's centre, so the layout has to be settled before its
        // rectangle is read.
        tree_->step();
        eng::Gui::global().flush_layout();
        Vec2 at = p.pressed->global_rect().center();
        push_mouse_motion(at);
        push_mouse_button(at, true);
        tree_->step();
        // Emitted after the step that handles the real pointer, which rests on the pressed button.
        // The step inside frame() then gives the hover look time to begin.
        p.hover->mouse_entered.emit();
        // Comes last, so nothing the mouse press does to the focus can take it from this button.
        p.focused->grab_focus();
    }
    void push_mouse_motion(Vec2 at) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        e->position = at;
        tree_->push_input(std::move(e));
    }
    void push_mouse_button(Vec2 at, bool pressed) {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->position = at;
        e->pressed = pressed;
        tree_->push_input(std::move(e));
    }

    eng::Image frame(const std::string& name, bool step = true) {
        display_->begin_frame();
        // With `step` false the tree is drawn at the moment it has reached, which a picture taken
        // in the middle of an animation needs.
        if (step) tree_->step();
        eng::Gui::global().flush_layout();
        return screen_.draw(*tree_, name);
    }
    // Takes a position in interface units as a pixel position, cutting off fractions. That holds
    // while one unit is one pixel, as in the tests that sample colours, but not under the phone
    // test's scale of 2.
    static Color at(const eng::Image& image, Vec2 p) {
        return image.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // 0.03 allows about 7 of 255 steps per channel. Alpha is not compared.
    static void expect_near(Color got, Color want, const std::string& what) {
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    }
    Color style_color(const char* type, const char* state) {
        // The theme's box for this type and state has to be a StyleBoxFlat, as the cast result is
        // used directly.
        return std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme_->get_stylebox(type, state))->bg_color();
    }
    // Returns the theme's own object and not a copy, so a colour set on it reaches each label that
    // draws with this style.
    std::shared_ptr<eng::StyleBoxFlat> backdrop() {
        return std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme_->get_stylebox("Label", "normal"));
    }
    // A point inside a button's background, clear of its caption, on its leading side.
    static Vec2 inside(const eng::Button& b) {
        // Measured from the left edge in both directions: 14 units in and half-way down.
        eng::Rect2 r = b.global_rect();
        return r.position + Vec2(14.0f, r.size.y * 0.5f);
    }

    // The window outlives the tree, whose controls hold textures.
    test_support::ScreenWindow screen_{{1280, 720}, Color::hex(0x86C5D8FF)};
    // Has to be declared after `screen_`, from which it is initialised. It is null if no window
    // could be made, and SetUp then stops the test.
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    std::unique_ptr<eng::SceneTree> tree_;
    eng::InputMap map_;
    std::string content_;
    std::filesystem::path previous_root_;
    std::shared_ptr<eng::Theme> theme_;
    RecordingServices services_;
};

TEST_F(WidgetsScreen, CommonButtonsInEachLookBothDirections) {
    struct Pass {
        const char* screen;
        const char* locale;
        bool rtl;
        const char* names[6];
        const char* ok;
    };
    const Pass passes[] = {
        {"widgets_buttons_ltr",
         "en",
         false,
         {"Buttons", "Normal", "Hover", "Pressed", "Focused", "Disabled"},
         "OK"},
        {"widgets_buttons_ar", "ar", true, {"الأزرار", "عادي", "تحويم", "مضغوط", "محدد", "معطل"}, "موافق"},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.screen);
        // Language and direction are set before the panel is built, so the buttons are created
        // under them.
        eng::Translations::instance().set_locale(pass.locale);
        eng::Gui::global().set_default_rtl(pass.rtl);
        // Removes the previous pass's panel, since a second layer would be drawn together with the
        // new one. In the first pass there is nothing to find.
        for (eng::Node* old = tree_->root()->find("UI"); old; old = tree_->root()->find("UI")) {
            tree_->root()->remove_child(old);
        }
        eng::Gui::global().reset();
        Panel p = button_panel(pass.names);
        show_looks(p);
        eng::Image image = frame(pass.screen);

        EXPECT_EQ(p.normal->text(), pass.ok);
        // The buttons end their rows: on the right, or on the left under right to left.
        auto* label = static_cast<eng::Control*>(p.normal->parent()->child(0));
        // Left to right the button lies further right than its label, so both sides are true. In
        // Arabic both are false.
        EXPECT_EQ(p.normal->global_rect().position.x > label->global_rect().position.x, !pass.rtl);
        // Hover and pressed are compared with this fixed red, the other looks with the theme's own
        // colours. A changed theme colour therefore moves only the latter expectations along.
        const Color red(1, 0, 0, 1);
        expect_near(at(image, inside(*p.normal)), style_color("Button", "normal"), "normal");
        expect_near(at(image, inside(*p.hover)), red, "hover");
        expect_near(at(image, inside(*p.pressed)), red, "pressed");
        expect_near(at(image, inside(*p.focused)), style_color("Button", "normal"), "focused");
        eng::Rect2 f = p.focused->global_rect();
        // Samples 4 units above the button's top edge, because the focus frame is drawn outside
        // the button and leaves its fill in the normal colour.
        expect_near(at(image, f.position + Vec2(f.size.x * 0.5f, -4.0f)), Color::hex(0xFFC83DFF),
                    "focus frame");
        expect_near(at(image, inside(*p.disabled)), style_color("Button", "disabled"), "disabled");
        EXPECT_GT(p.hover->scale().x, 1.0f);
        // Releases the button while it is still in the tree, so the next pass does not begin with
        // the mouse held down.
        push_mouse_button(p.pressed->global_rect().center(), false);
        tree_->step();
    }
}

TEST_F(WidgetsScreen, HighContrastLabelOverABusyPicture) {
    auto* world = tree_->root()->add<eng::CanvasLayer>("Picture");
    world->set_layer(0);
    busy_background(world);
    auto* ui = tree_->root()->add<eng::CanvasLayer>("UI");
    auto* column = ui->add<eng::VBoxContainer>("Column");
    column->set_rect(eng::Rect2(80.0f, 80.0f, 600.0f, 500.0f));
    auto* found = column->add<game::LabelLocalize>("Found", "CANCEL");
    // Keeps the label as wide as its text instead of the column's 600 units, and its backdrop with
    // it.
    found->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_BEGIN);
    auto* sentence = column->add<eng::Label>("Sentence", "Find the owl, the kite and two shells");
    sentence->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_BEGIN);
    auto* clock = column->add<game::TimerLabel>("Clock", "0:00");
    clock->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_BEGIN);
    clock->add_theme_font_size_override("font_size", 48);
    // 75 seconds is outside the last ten, so the clock is drawn without the red tint.
    clock->set_time(75);

    eng::Image plain = frame("widgets_label_normal_contrast");
    eng::Rect2 r = sentence->global_rect();
    // The least red of the tiles has 0x5F / 255 = 0.37, so each tile passes 0.3 while a black
    // backdrop would give 0.
    EXPECT_GT(at(plain, r.position + Vec2(3.0f, r.size.y * 0.5f)).r, 0.3f) << "no backdrop yet";

    // What the high-contrast service does: the one shared backdrop turns black behind every label.
    backdrop()->set_bg_color(Color(0, 0, 0, 1));
    eng::Image image = frame("widgets_label_high_contrast");
    expect_near(at(image, r.position + Vec2(3.0f, r.size.y * 0.5f)), Color(0, 0, 0, 1), "backdrop");
    eng::Rect2 c = clock->global_rect();
    expect_near(at(image, c.position + Vec2(4.0f, 4.0f)), Color(0, 0, 0, 1), "clock backdrop");
    EXPECT_EQ(found->text(), "Cancel");
}

TEST_F(WidgetsScreen, FlashHalfWay) {
    const char* names[6] = {"Buttons", "Normal", "Hover", "Pressed", "Focused", "Disabled"};
    button_panel(names);
    auto* overlay = tree_->root()->add<eng::CanvasLayer>("Overlay");
    overlay->set_layer(10);
    auto* flash = overlay->add<game::FlashScreen>();
    flash->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
    // Hidden for the first picture, which has to show the bare colours that the flash is later
    // mixed with.
    flash->hide();
    eng::Image before = frame("widgets_flash_before");
    flash->flash();
    tree_->run_for(0.5);
    // Draws without another step, which would carry the flash beyond the half second just run.
    eng::Image image = frame("widgets_flash_half_way", false);
    // Half white over whatever lies behind.
    Vec2 corner(20.0f, 20.0f);
    Color behind = at(before, corner);
    // White at half strength: the window's clear colour has red 0x86 / 255 = 0.525, which becomes
    // 0.5 + 0.263 = 0.763.
    Color want(0.5f + behind.r * 0.5f, 0.5f + behind.g * 0.5f, 0.5f + behind.b * 0.5f, 1.0f);
    expect_near(at(image, corner), want, "flash");
}

TEST_F(WidgetsScreen, PhoneSizedFlowOfButtonsWithItsBackdropAndTheCountdown) {
    // A phone held sideways: 640 by 360 units drawn twice as large.
    display_->set_content_scale(eng::ContentScaleMode::FIXED, 2.0f);
    // The new scale is taken up here, and the Gui then needs the new size because SetUp gave it
    // the unscaled one: 1280 / 2 = 640 and 720 / 2 = 360.
    display_->begin_frame();
    eng::Gui::global().set_visible_size(display_->visible_size());
    ASSERT_EQ(display_->visible_size(), Vec2(640.0f, 360.0f));
    auto* world = tree_->root()->add<eng::CanvasLayer>("Picture");
    world->set_layer(0);
    busy_background(world);
    auto* ui = tree_->root()->add<eng::CanvasLayer>("UI");
    auto* backdrop = ui->add<eng::ColorRect>("Backdrop", Color::hex(0x222A4FE0));
    // Set by hand to the same corner as the flow container, as the test expects the container to
    // give the backdrop its size.
    backdrop->set_position({20.0f, 150.0f});
    auto* flow = ui->add<game::FlowContainerBackground>("Buttons");
    flow->flow_container_background = backdrop;
    flow->set_rect(eng::Rect2(20.0f, 150.0f, 600.0f, 190.0f));
    for (const char* key : {"OK", "CANCEL", "BACK"}) {
        auto* b = flow->add<eng::Button>(key);
        ButtonMinimum::attach(*b, {.translation_key = key});
    }
    auto* sound = flow->add<eng::ToggleButton>("Sound", "Sound");
    sound->set_toggle_mode(true);
    sound->set_pressed(true);
    ButtonMinimum::attach(*sound);
    auto* clock = ui->add<game::TimerLabel>("Clock", "0:00");
    clock->set_position({20.0f, 20.0f});
    clock->add_theme_font_size_override("font_size", 44);
    // Starting at 11 makes no sound, and the change to 10 enters the last ten seconds and ticks
    // once. The list of sounds below must therefore hold exactly one entry.
    clock->set_time(11);
    clock->set_time(10);
    frame("widgets_phone_flow");

    // The backdrop spans the rows of buttons and no more.
    eng::Rect2 bounds = flow->visible_children_bounds();
    EXPECT_EQ(backdrop->custom_minimum_size(), bounds.size);
    // Makes sure the buttons really wrapped. On a single line the size check would say nothing
    // about several rows.
    EXPECT_GT(flow->line_count(), 1);
    EXPECT_EQ(services_.sounds, std::vector<std::string>{"timer"});
    EXPECT_EQ(clock->modulate(), Color(1, 0, 0, 1));
}

}  // namespace
