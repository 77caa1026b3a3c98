// The two lines on the title's Play button: "Play" above, the player's progress below, and the sizing that
// makes the button fit them.
#pragma once

#include <string>

#include "engine/ui/v_box_container.h"

namespace eng {
class BaseButton;
class Label;
}  // namespace eng

namespace game {

class ButtonPlayVbox : public eng::VBoxContainer {
  public:
    static constexpr float EXTRA_WIDTH = 32.0f;
    static constexpr float EXTRA_HEIGHT = 26.0f;
    static constexpr float INSET_SIDE = 16.0f;
    static constexpr float INSET_TOP = 13.0f - 5.0f;
    static constexpr float INSET_BOTTOM = 13.0f;

    explicit ButtonPlayVbox(std::string name = "ButtonPlayVbox");

    eng::Label* label_big = nullptr;
    eng::Label* label_small = nullptr;
    eng::BaseButton* button_play = nullptr;

    // The two texts from the save's progress, then the box and the button sized to them.
    void update_text();

    void _ready() override;
};

}  // namespace game
