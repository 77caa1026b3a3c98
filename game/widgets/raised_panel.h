// The place of a screen's panel that stands centred and raised above the middle, leaving room below it for
// OK, and of that OK.
#pragma once

#include "engine/core/math.h"
#include "game/widgets/text_button.h"

namespace game {

struct RaisedPanel {
    float width = 0.0f;
    float height = 0.0f;
    // How far the panel's middle stands above the screen's.
    float raise = 0.0f;

    // The panel's rect, for a control anchored at the screen's centre.
    eng::Rect2 rect() const;
    // Adds OK to `parent` (the screen's panel), centred just below the panel and hidden; `handler` takes its
    // every press while `owner` lives.
    eng::Button* add_ok_below(eng::Control& parent, eng::Node* owner,
                              const std::function<void()>& handler) const;
};

}  // namespace game
