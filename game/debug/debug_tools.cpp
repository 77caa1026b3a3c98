/*
 * Adds the debug tools as children of a given panel or node and returns the new nodes, which the
 * tree holds. The readout and the strip share one placement helper and differ in the top offset
 * they pass, so the strip starts below the readout at the top places.
 */
#include "game/debug/debug_tools.h"

#include "engine/ui/button.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/fps_dpi_label.h"
#include "game/debug/touch_tester.h"

namespace game {

namespace {
constexpr float MARGIN = 8.0f;
// Room kept for the readout when the strip is placed; the label itself is not given this height.
constexpr float READOUT_HEIGHT = 28.0f;
constexpr int READOUT_FONT_SIZE = 18;
constexpr int BUTTON_FONT_SIZE = 15;
}  // namespace

namespace {
// Anchors an item at one of the places the debug tools use, a margin in from the edges it touches.
void place_at(eng::Control& item, eng::Control::Preset place, float top) {
    using Grow = eng::Control::GrowDirection;
    item.set_anchors_preset(place);
    switch (place) {
        // Growing both ways keeps the item centred when its width changes, as the readout's does
        // with its text.
        case eng::Control::Preset::CENTER_TOP:
            item.set_grow_direction(Grow::BOTH, Grow::END);
            item.set_offset(eng::SIDE_TOP, top);
            break;
        case eng::Control::Preset::CENTER_LEFT:
            item.set_grow_direction(Grow::END, Grow::BOTH);
            item.set_offset(eng::SIDE_LEFT, MARGIN);
            break;
        // Offsets count from the right and bottom anchors, so the margin is negative, and growth
        // runs up and to the left to stay on screen. `top` plays no part here or at CENTER_LEFT.
        case eng::Control::Preset::BOTTOM_RIGHT:
            item.set_grow_direction(Grow::BEGIN, Grow::BEGIN);
            item.set_offset(eng::SIDE_RIGHT, -MARGIN);
            item.set_offset(eng::SIDE_BOTTOM, -MARGIN);
            break;
        // Any other preset gets top-left offsets.
        default:
            item.set_offset(eng::SIDE_LEFT, MARGIN);
            item.set_offset(eng::SIDE_TOP, top);
            break;
    }
}
}  // namespace

FpsDpiLabel* add_debug_readout(eng::Control& panel, eng::Control::Preset place) {
    auto* label = panel.add<FpsDpiLabel>();
    label->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    label->add_theme_font_size_override("font_size", READOUT_FONT_SIZE);
    place_at(*label, place, MARGIN);
    return label;
}

DebugButtons* add_debug_buttons(eng::Control& panel, eng::Control::Preset place) {
    auto* strip = panel.add<DebugButtons>();
    strip->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    strip->add_theme_constant_override("separation", 6);
    // 8 + 28 puts the strip's top at 36, clear of a readout that starts at 8.
    place_at(*strip, place, MARGIN + READOUT_HEIGHT);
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
    // The marker added at step i lands in touches[i], the slot the tester looks up for finger i.
    for (int i = 0; i < TouchTester::FINGERS; ++i) tester->touches.push_back(tester->add<TouchMarker>());
    return tester;
}

}  // namespace game
