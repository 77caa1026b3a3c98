/*
 * Attaches ButtonMinimum to buttons in a live widget tree, feeds them input and checks what the
 * behaviour does to sounds, press notices, look, width, caption, icons and focus. Most tests go
 * through make_button, which hooks the behaviour's two press signals to the shared presses list;
 * buttons attached by hand leave no entry there. Tests then compare presses, the service's sound
 * list and the button's own style, scale and layer. Tests that loop over a table reuse one tree,
 * so the button of one row has to be removed before or at the end of the next step.
 */
#include "game/widgets/button_minimum.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/toggle_button.h"
#include "tests/game/widgets/widget_fixture.h"

namespace {

using game::ButtonMinimum;
using Settings = game::ButtonMinimum::Settings;

// The hover background the tests expect. It is compared exactly, with only the alpha replaced
// where a row asks for transparency.
const eng::Color RED(1.0f, 0.0f, 0.0f, 1.0f);
// Middle of the place make_button uses by default: 100 + 200 / 2 = 200 across and 100 + 60 / 2 =
// 130 down. A button placed elsewhere is not hit by input sent here.
const eng::Vec2 CENTRE(200.0f, 130.0f);

// The helpers are public because run_path, a free function, drives the fixture through a
// reference.
class ButtonMinimumTest : public WidgetFixture {
  public:
    // Gives back the button, not the behaviour; a test that needs the latter asks
    // ButtonMinimum::of. The name is both the node's name, by which the table loops find the old
    // button, and the prefix of its entries in presses.
    eng::Button* make_button(const Settings& settings, const std::string& text = "",
                             const std::string& name = "B", eng::Vec2 at = {100.0f, 100.0f}) {
        auto* button = layer->add<eng::Button>(name, text);
        button->set_rect(eng::Rect2(at, {200.0f, 60.0f}));
        ButtonMinimum* behaviour = ButtonMinimum::attach(*button, settings);
        // The name is captured by value because the press comes long after this parameter is gone.
        behaviour->pressed_mouse.connect([this, name] { presses.push_back(name + ":mouse"); });
        behaviour->pressed_controller.connect([this, name] { presses.push_back(name + ":controller"); });
        settle();
        return button;
    }
    // The state's style must be a StyleBoxFlat, since the cast gives null for any other kind.
    static eng::Color background(const eng::Button& button, const char* state) {
        return std::dynamic_pointer_cast<eng::StyleBoxFlat>(button.get_theme_stylebox(state))->bg_color();
    }
    // Read from the theme and not from the button, so it stays the reference value while the
    // button's own style copies change colour.
    eng::Color idle_color() const {
        return std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme->get_stylebox("Button", "normal"))
            ->bg_color();
    }
    // Sends the touch alone. The mouse events that accompany a finger have to be sent separately,
    // as run_path does.
    void touch(eng::Vec2 at, bool pressed) {
        auto e = std::make_unique<eng::InputEventScreenTouch>();
        e->position = at;
        e->pressed = pressed;
        tree->push_input(std::move(e));
    }
    // Echo marks the repeat of a key that is held down; by default the event is a first press or a
    // release.
    void key_event(int keycode, bool pressed, bool echo = false) {
        auto e = std::make_unique<eng::InputEventKey>();
        e->keycode = keycode;
        e->pressed = pressed;
        e->echo = echo;
        send(std::move(e));
    }

    // Entries such as "B:mouse" or "B:controller" in the order they came, so a comparison of the
    // whole list also catches a double press.
    std::vector<std::string> presses;
};

// The controller and keyboard paths send the same input. What tells them apart is the controller
// mode that the test row sets beforehand.
enum class Path { MOUSE, TOUCH, CONTROLLER_FOCUS_ACCEPT, KEYBOARD_ACCEPT, ACCEPT_WITH_POINTER_RESTING };

// The button must stand at make_button's default place, because the pointer paths aim at CENTRE
// and not at the button passed in.
void run_path(ButtonMinimumTest& t, eng::Button& button, Path path) {
    switch (path) {
        case Path::MOUSE:
            t.click(CENTRE);
            break;
        case Path::TOUCH:
            // A finger arrives as its touch and, right after, the mouse copy that buttons answer.
            t.touch(CENTRE, true);
            t.mouse_move(CENTRE);
            t.mouse_button(CENTRE, true);
            t.touch(CENTRE, false);
            t.mouse_button(CENTRE, false);
            break;
        case Path::CONTROLLER_FOCUS_ACCEPT:
        case Path::KEYBOARD_ACCEPT:
            // The accept action needs a focused button. No pointer is involved here, so a hover
            // sound on this path can come only from the focus.
            button.grab_focus();
            t.action("ui_accept");
            break;
        case Path::ACCEPT_WITH_POINTER_RESTING:
            // The pointer comes first, so the button is already hovered when focus arrives. The
            // row for this path expects a single hover sound and counts the press as a mouse
            // press, although an action caused it.
            t.mouse_move(CENTRE);
            button.grab_focus();
            t.action("ui_accept");
            break;
    }
}

// Each row must give exactly one press notice. Silent drops the down and up sounds but keeps the
// hover sound, and focus makes a hover sound only in controller mode.
TEST_F(ButtonMinimumTest, SoundsAndPressNoticesPerInputPath) {
    struct Case {
        const char* what;
        Path path;
        bool silent;
        bool controller_mode;
        std::vector<std::string> sounds;
        const char* press;
    };
    // The order matters, as the recorded list is compared element by element.
    const std::vector<std::string> ALL = {"button_hover", "button_down", "button_up"};
    const Case cases[] = {
        {"mouse", Path::MOUSE, false, false, ALL, "B:mouse"},
        {"touch", Path::TOUCH, false, false, ALL, "B:mouse"},
        {"controller focus and accept", Path::CONTROLLER_FOCUS_ACCEPT, false, true, ALL, "B:controller"},
        {"keyboard focus before controller mode",
         Path::KEYBOARD_ACCEPT,
         false,
         false,
         {"button_down", "button_up"},
         "B:controller"},
        {"accept while the pointer rests on it", Path::ACCEPT_WITH_POINTER_RESTING, false, false, ALL,
         "B:mouse"},
        {"silent, mouse", Path::MOUSE, true, false, {"button_hover"}, "B:mouse"},
        {"silent, controller", Path::CONTROLLER_FOCUS_ACCEPT, true, true, {"button_hover"}, "B:controller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Gui is one global object, so it is reset here and not left with what the previous
        // row did to it.
        eng::Gui::global().reset();
        // The first row finds no old button. Later rows must remove theirs, or two buttons would
        // share the name and the place.
        if (eng::Node* old = layer->find("B")) layer->remove_child(old);
        // Cleared before the button is made, so a sound caused by merely attaching the behaviour
        // would fail the row too.
        services.sounds.clear();
        services.controller = c.controller_mode;
        presses.clear();
        eng::Button* button = make_button(Settings{.translation_key = "OK", .silent = c.silent});
        run_path(*this, *button, c.path);
        EXPECT_EQ(services.sounds, c.sounds);
        EXPECT_EQ(presses, std::vector<std::string>{c.press});
        // Going down gave it the hover look, and the press left it there.
        EXPECT_EQ(background(*button, "normal"), RED);
        EXPECT_FLOAT_EQ(button->scale().x, ButtonMinimum::HOVER_SCALE);
    }
}

// Each row checks three moments: before any input, with the pointer on the button, and after it
// has left. High contrast cancels transparency, and a button that does not scale is not raised
// either.
TEST_F(ButtonMinimumTest, HoverLookFollowsPointerScaleAndTransparency) {
    struct Case {
        const char* what;
        Settings settings;
        bool high_contrast;
        // Serves for the idle colour after the pointer has left as well as for the hover colour.
        float hover_alpha;
        float hover_scale;
        int hover_z;
    };
    const Case cases[] = {
        {"plain", {}, false, 1.0f, ButtonMinimum::HOVER_SCALE, 1},
        {"no scaling on hover", {.scale_on_hover = false}, false, 1.0f, 1.0f, 0},
        {"transparent",
         {.transparent = true},
         false,
         ButtonMinimum::TRANSPARENT_ALPHA,
         ButtonMinimum::HOVER_SCALE,
         1},
        {"transparent under high contrast", {.transparent = true}, true, 1.0f, ButtonMinimum::HOVER_SCALE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Gui::global().reset();
        if (eng::Node* old = layer->find("B")) layer->remove_child(old);
        services.high_contrast = c.high_contrast;
        eng::Button* button = make_button(c.settings, "Play");
        // Until its first change the button shows the theme's colours as they are.
        EXPECT_EQ(background(*button, "normal"), idle_color());

        mouse_move(CENTRE);
        // Only the alpha differs between rows; the colour itself stays the same.
        eng::Color hover = RED;
        hover.a = c.hover_alpha;
        EXPECT_EQ(background(*button, "normal"), hover);
        EXPECT_FLOAT_EQ(button->scale().x, c.hover_scale);
        EXPECT_EQ(button->z_index(), c.hover_z);
        // The scale is about the centre.
        EXPECT_EQ(button->pivot_offset(), button->size() * 0.5f);

        // The button spans 100 to 300 across and 100 to 160 down, so this point is well outside
        // it.
        mouse_move({700.0f, 600.0f});
        eng::Color idle = idle_color();
        // Once the style has been changed, a transparent button keeps its reduced alpha when idle.
        // It does not go back to the theme's own alpha, unlike before the first hover.
        idle.a = c.hover_alpha;
        EXPECT_EQ(background(*button, "normal"), idle);
        EXPECT_FLOAT_EQ(button->scale().x, 1.0f);
        EXPECT_EQ(button->z_index(), 0);
    }
}

// The comparisons are between pointers, so they test for the same object and not for equal styles.
// Because the states share one copy, a single colour change shows in all four of them.
TEST_F(ButtonMinimumTest, OneStyleCopyServesTheFourStatesOfEachDirection) {
    eng::Button* button = make_button({}, "Play");
    auto normal = button->get_theme_stylebox("normal");
    auto mirrored = button->get_theme_stylebox("normal_mirrored");
    for (const char* state : {"hover", "hover_pressed", "pressed"}) {
        EXPECT_EQ(button->get_theme_stylebox(state), normal) << state;
        EXPECT_EQ(button->get_theme_stylebox(std::string(state) + "_mirrored"), mirrored) << state;
    }
    EXPECT_NE(normal, mirrored);
    // Copies: the theme's own styles are never changed.
    EXPECT_NE(normal, theme->get_stylebox("Button", "normal"));
    // These two states are not part of the sharing and still come straight from the theme.
    EXPECT_EQ(button->get_theme_stylebox("disabled"), theme->get_stylebox("Button", "disabled"));
    EXPECT_EQ(button->get_theme_stylebox("focus"), theme->get_stylebox("Button", "focus"));

    // Under right to left the mirrored copy changes and the other stays.
    eng::Gui::global().set_default_rtl(true);
    // Asks the button where it is after the direction change and does not rely on CENTRE.
    mouse_move(button->global_rect().center());
    EXPECT_EQ(background(*button, "normal_mirrored"), RED);
    EXPECT_EQ(background(*button, "normal"), idle_color());
    EXPECT_EQ(
        std::dynamic_pointer_cast<eng::StyleBoxFlat>(theme->get_stylebox("Button", "normal"))->bg_color(),
        idle_color());
}

// Covers both ways of losing focus: with the pointer still on the button the hover look stays, and
// with the pointer elsewhere it goes.
TEST_F(ButtonMinimumTest, FocusLeavingKeepsHoverOnlyUnderThePointer) {
    eng::Button* button = make_button({}, "Play");
    mouse_move(CENTRE);
    button->grab_focus();
    button->release_focus();
    EXPECT_EQ(background(*button, "normal"), RED);

    mouse_move({700.0f, 600.0f});
    button->grab_focus();
    // The accept gives the button its hover look while the pointer is far away, so the release
    // that follows has something to undo.
    action("ui_accept");
    EXPECT_EQ(background(*button, "normal"), RED);
    button->release_focus();
    EXPECT_EQ(background(*button, "normal"), idle_color());
    EXPECT_FLOAT_EQ(button->scale().x, 1.0f);
}

// Hiding leaves the hover scale as it was; the reset comes with the showing. The button is idle
// then even though the pointer has not moved off it.
TEST_F(ButtonMinimumTest, ShownAgainAfterHideButtonItIsIdleAtFullSize) {
    eng::Button* button = make_button({}, "Play");
    // A layer that neither hover nor idle would give. Hover replaces it with 1, and idle goes back
    // to the 0 read earlier, not to 3.
    button->set_z_index(3);
    // The initial layer was read at set-up, before this change.
    mouse_move(CENTRE);
    EXPECT_EQ(button->z_index(), 1);
    ButtonMinimum::of(*button)->hide_button();
    EXPECT_FALSE(button->is_visible());
    EXPECT_FLOAT_EQ(button->scale().x, ButtonMinimum::HOVER_SCALE);
    button->show();
    EXPECT_FLOAT_EQ(button->scale().x, 1.0f);
    EXPECT_EQ(button->z_index(), 0);
    EXPECT_EQ(background(*button, "normal"), idle_color());

    // Showing the whole screen counts as well.
    mouse_move({700.0f, 600.0f});
    mouse_move(CENTRE);
    // The button's own visibility is not touched here; only its parent changes.
    layer->hide();
    layer->show();
    EXPECT_FLOAT_EQ(button->scale().x, 1.0f);
}

// The minimum is 150. A wider scene width survives it, except with a forced font group, where 200
// becomes 150. A captioned button with neither key nor text is left alone, so its 0 stays 0.
TEST_F(ButtonMinimumTest, MinimumWidthByKindCaptionAndFontGroup) {
    struct Case {
        const char* what;
        bool image;
        std::string text;
        Settings settings;
        float scene_width;
        float width;
    };
    const Case cases[] = {
        {"translated caption", false, "", {.translation_key = "OK"}, 0.0f, 150.0f},
        {"caption without key", false, "Go", {}, 0.0f, 150.0f},
        {"empty caption, no key: keeps its width", false, "", {}, 0.0f, 0.0f},
        {"wider scene width stays", false, "", {.translation_key = "OK"}, 200.0f, 200.0f},
        {"image-only kind", true, "", {}, 0.0f, 150.0f},
        {"forced font group: exactly 150",
         false,
         "",
         {.translation_key = "OK", .force_font_group = "arabic"},
         200.0f,
         150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The common base lets both kinds of button run through the same checks.
        eng::BaseButton* button = nullptr;
        if (c.image) {
            button = layer->add<eng::TextureButton>("Image");
        } else {
            button = layer->add<eng::Button>("Captioned", c.text);
        }
        // Set before the attach, which weighs it against the minimum.
        button->set_custom_minimum_size({c.scene_width, 0.0f});
        ButtonMinimum::attach(*button, c.settings);
        // Read without settling: the width is in place as soon as attach returns.
        EXPECT_FLOAT_EQ(button->custom_minimum_size().x, c.width);
        layer->remove_child(button);
    }
}

// The group is given as "Arabic" but looked up as "arabic", so the test also shows that its case
// does not matter.
TEST_F(ButtonMinimumTest, ForcedFontGroupKeepsItsFontInEveryLanguage) {
    eng::Button* button = make_button({.translation_key = "OK", .force_font_group = "Arabic"});
    auto arabic = services.font_by_group("arabic");
    // Without this stop, a missing font would let the comparisons below pass as null against null.
    ASSERT_NE(arabic, nullptr);
    EXPECT_EQ(button->get_theme_font(), arabic);
    eng::Translations::instance().set_locale("fr");
    EXPECT_EQ(button->get_theme_font(), arabic);
}

// A missing translation shows the bare key and logs nothing, whereas LabelLocalize marks it with
// "#" and logs it.
TEST_F(ButtonMinimumTest, CaptionTranslatesAndFollowsTheLocale) {
    struct Case {
        const char* what;
        std::string key;
        std::string scene_text;
        std::string english;
        std::string french;
    };
    const Case cases[] = {
        {"translated key", "OK", "", "OK", "D'accord"},
        {"key without translation shows the key", "NO_SUCH_KEY", "", "NO_SUCH_KEY", "NO_SUCH_KEY"},
        {"no key keeps the scene's caption", "", "Hello", "Hello", "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row ended in French, so the locale is put back before the next button takes
        // its caption.
        eng::Translations::instance().set_locale("en");
        // Starts before the button exists, so it also catches messages logged while the behaviour
        // is attached.
        eng::LogCapture capture;
        eng::Button* button = make_button({.translation_key = c.key}, c.scene_text, "T");
        EXPECT_EQ(button->text(), c.english);
        eng::Translations::instance().set_locale("fr");
        EXPECT_EQ(button->text(), c.french);
        EXPECT_TRUE(capture.lines().empty());
        layer->remove_child(button);
    }
}

// With only the left-to-right icon given, the setting is ignored altogether and the scene's icon
// stays in both directions.
TEST_F(ButtonMinimumTest, IconsSwitchWithDirectionOnlyWhenTheRightToLeftOneIsSet) {
    // The images are alike; the icons are told apart by which texture object the button holds.
    auto texture = [](const char* name) { return eng::Texture::from_image(eng::Image(8, 8), name); };
    auto scene_icon = texture("scene");
    auto ltr = texture("ltr");
    auto rtl = texture("rtl");

    auto* both = layer->add<eng::Button>("Both", "Next");
    both->set_icon(scene_icon);
    ButtonMinimum* switching = ButtonMinimum::attach(*both, {.ltr_icon = ltr, .rtl_icon = rtl});
    auto* only_ltr = layer->add<eng::Button>("OnlyLtr", "Next");
    only_ltr->set_icon(scene_icon);
    ButtonMinimum* fixed = ButtonMinimum::attach(*only_ltr, {.ltr_icon = ltr});
    EXPECT_EQ(both->icon(), ltr);
    EXPECT_EQ(only_ltr->icon(), scene_icon);

    eng::Gui::global().set_default_rtl(true);
    // Called by hand because the test changes the direction alone and not the locale.
    switching->_on_locale_changed();
    fixed->_on_locale_changed();
    EXPECT_EQ(both->icon(), rtl);
    EXPECT_EQ(only_ltr->icon(), scene_icon);
}

// Every visible back button answers, each with a controller press and an up sound but no down
// sound. The plain button and the one under a hidden parent must stay quiet.
TEST_F(ButtonMinimumTest, BackRequestPressesEveryVisibleBackButton) {
    eng::Button* first = make_button({.back_button = true}, "Back", "First", {100.0f, 100.0f});
    make_button({.back_button = true}, "Back", "Second", {100.0f, 300.0f});
    make_button({}, "OK", "Plain", {100.0f, 500.0f});
    auto* hidden_parent = layer->add<eng::Control>("HiddenParent");
    auto* hidden = hidden_parent->add<eng::Button>("Hidden", "Back");
    // Attached directly, so a press of this button would not appear in presses. The list of sounds
    // is what would reveal it.
    ButtonMinimum::attach(*hidden, {.back_button = true});
    hidden_parent->hide();
    int screen_presses = 0;
    // The button's ordinary signal must fire as well, since this is what a screen listens to.
    first->pressed.connect([&] { ++screen_presses; });

    // The request comes as a notice, so it arrives during a pause too.
    tree->set_paused(true);
    tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST);
    EXPECT_EQ(presses, (std::vector<std::string>{"First:controller", "Second:controller"}));
    EXPECT_EQ(services.sounds, (std::vector<std::string>{"button_up", "button_up"}));
    EXPECT_EQ(screen_presses, 1);
}

// Unlike the back request, the cancel action is used up by the first button that takes it, and it
// does nothing during a pause. Only the number of presses is checked, not which button gave it.
TEST_F(ButtonMinimumTest, CancelActionPressesOnlyTheFirstBackButtonThatHearsIt) {
    make_button({.back_button = true}, "Back", "First", {100.0f, 100.0f});
    make_button({.back_button = true}, "Back", "Second", {100.0f, 300.0f});
    // Counts the unhandled input that gets past the buttons; zero shows that the press was used
    // up.
    struct Listener : eng::Node {
        using Node::Node;
        void _unhandled_input(eng::InputEvent&) override { ++heard; }
        int heard = 0;
    };
    // Earlier in the tree than both buttons, so it hears unhandled input last.
    auto* listener = tree->root()->add<Listener>("Listener");
    tree->root()->move_child(listener, 0);

    key_event(SDLK_ESCAPE, true);
    // Stops the test here on failure, because the later checks rely on exactly one press so far.
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(listener->heard, 0);
    key_event(SDLK_ESCAPE, true, true);
    key_event(SDLK_ESCAPE, false);
    EXPECT_EQ(presses.size(), 1u) << "a repeat or a release presses nothing";

    // Paused, unhandled input stands still and the back buttons with it.
    tree->set_paused(true);
    key_event(SDLK_ESCAPE, true);
    EXPECT_EQ(presses.size(), 1u);
}

// The second button shows that focus is accepted by default, so the refusal comes from the
// setting.
TEST_F(ButtonMinimumTest, FocusCanBeRefused) {
    eng::Button* refusing = make_button({.allow_focus = false}, "Play", "Refusing");
    refusing->grab_focus();
    EXPECT_FALSE(refusing->has_focus());
    eng::Button* taking = make_button({}, "Play", "Taking", {100.0f, 300.0f});
    taking->grab_focus();
    EXPECT_TRUE(taking->has_focus());
}

// One click must both flip the toggle and give one mouse notice, so the behaviour does not get in
// the way of the button's own handling.
TEST_F(ButtonMinimumTest, ToggleButtonsCarryTheBehaviourToo) {
    auto* toggle = layer->add<eng::ToggleButton>("Sound", "Sound");
    toggle->set_toggle_mode(true);
    // The same place that make_button uses, so CENTRE hits it.
    toggle->set_rect(eng::Rect2(100.0f, 100.0f, 200.0f, 60.0f));
    ButtonMinimum* behaviour = ButtonMinimum::attach(*toggle, {.translation_key = "PLAY"});
    int mouse = 0;
    behaviour->pressed_mouse.connect([&] { ++mouse; });
    settle();
    EXPECT_EQ(toggle->text(), "Play");
    click(CENTRE);
    EXPECT_EQ(mouse, 1);
    EXPECT_TRUE(toggle->is_pressed());
    EXPECT_EQ(background(*toggle, "normal"), RED);
}

// The one message names the parent, which is the node that was expected to be a button.
TEST_F(ButtonMinimumTest, OutsideAButtonItSaysSoAndDoesNothing) {
    eng::LogCapture capture;
    auto* panel = layer->add<eng::Control>("Panel");
    panel->add<ButtonMinimum>();
    // Must hold before the first line is read below.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "ButtonMinimum: 'Panel' is not placed under a button; it does nothing");
}

}  // namespace
