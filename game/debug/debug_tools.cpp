#include "game/debug/debug_tools.h"

#include "engine/ui/button.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/fps_dpi_label.h"
#include "game/debug/touch_tester.h"

namespace game {

namespace {
constexpr float MARGIN = 8.0f;
constexpr float READOUT_HEIGHT = 28.0f;
constexpr int READOUT_FONT_SIZE = 18;
constexpr int BUTTON_FONT_SIZE = 15;
}  // namespace

FpsDpiLabel* add_debug_readout(eng::Control& panel, eng::Control::Preset place) {
    auto* label = panel.add<FpsDpiLabel>();
    label->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    label->add_theme_font_size_override("font_size", READOUT_FONT_SIZE);
    label->set_anchors_preset(place);
    if (place == eng::Control::Preset::CENTER_TOP) {
        label->set_grow_direction(eng::Control::GrowDirection::BOTH, eng::Control::GrowDirection::END);
    } else {
        label->set_offset(eng::SIDE_LEFT, MARGIN);
    }
    label->set_offset(eng::SIDE_TOP, MARGIN);
    return label;
}

DebugButtons* add_debug_buttons(eng::Control& panel) {
    auto* strip = panel.add<DebugButtons>();
    strip->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    strip->add_theme_constant_override("separation", 6);
    strip->set_anchors_preset(eng::Control::Preset::TOP_LEFT);
    strip->set_offset(eng::SIDE_LEFT, MARGIN);
    strip->set_offset(eng::SIDE_TOP, MARGIN + READOUT_HEIGHT);
    return strip;
}

eng::Button* add_debug_button(DebugButtons& strip, const std::string& name, const std::string& text) {
    auto* button = strip.add<eng::Button>(name);
    button->set_text(text);
    // Small: the strip must not hide the screen it tests.
    button->add_theme_font_size_override("font_size", BUTTON_FONT_SIZE);
    return button;
}

TouchTester* add_touch_tester(eng::Node& parent) {
    auto* tester = parent.add<TouchTester>();
    for (int i = 0; i < TouchTester::FINGERS; ++i) tester->touches.push_back(tester->add<TouchMarker>());
    return tester;
}

}  // namespace game
