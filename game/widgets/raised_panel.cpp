/*
 * Computes where the raised panel stands relative to the screen's centre and places OK from the
 * same measures.
 */
#include "game/widgets/raised_panel.h"

#include "engine/ui/button.h"
#include "game/widgets/text_button.h"

namespace game {

namespace {

// From the panel's lower edge to OK's upper one.
constexpr float OK_GAP = 18.0f;

}  // namespace

// With height 400 and raise 60 the panel runs from -260 to 140, which puts OK's top at 158.
eng::Rect2 RaisedPanel::rect() const { return {{-width * 0.5f, -height * 0.5f - raise}, {width, height}}; }

eng::Button* RaisedPanel::add_ok_below(eng::Control& parent, eng::Node* owner,
                                       const std::function<void()>& handler) const {
    eng::Button* ok = add_text_button(parent, "ButtonOk", {.translation_key = "OK"}, owner, handler);
    ok->set_anchors_preset(eng::Control::Preset::CENTER);
    ok->set_grow_direction(eng::Control::GrowDirection::BOTH, eng::Control::GrowDirection::END);
    // Equal top and bottom offsets leave OK's height to its minimum size, growing downwards from
    // the gap.
    ok->set_offset(eng::SIDE_TOP, height * 0.5f - raise + OK_GAP);
    ok->set_offset(eng::SIDE_BOTTOM, height * 0.5f - raise + OK_GAP);
    ok->hide();
    return ok;
}

}  // namespace game
