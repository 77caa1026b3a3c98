// What the menu screens over the title build alike: the collage dimmed behind a column centred between the
// screen's edges, the column's heading, its rows of buttons that wrap on a narrow screen, and its buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "game/widgets/button_minimum.h"

namespace eng {
class Button;
class Control;
class FlowContainer;
class Node;
class VBoxContainer;
}  // namespace eng

namespace game {

class LabelLocalize;

class MenuColumn {
  public:
    static constexpr float EDGE_MARGIN = 24.0f;
    // Over the collage, so the texts stand out from it.
    static constexpr eng::Color DIM_COLOR{0.05f, 0.06f, 0.12f, 0.62f};

    // Dims `panel` and adds the column named `name`, its rows `separation` apart.
    static eng::VBoxContainer* add(eng::Control& panel, const std::string& name, int separation);
    // A heading in the words of the language for `key`, centred.
    static LabelLocalize* add_heading(eng::Control& column, const std::string& name, const std::string& key,
                                      int font_size);
    // A row that breaks into more as the width asks, centred.
    static eng::FlowContainer* add_row(eng::Control& parent, const std::string& name);
    // A captioned button as wide as its caption asks, centred; `handler` takes every press while `owner`
    // lives.
    static eng::Button* add_button(eng::Control& parent, const std::string& name,
                                   ButtonMinimum::Settings settings, eng::Node* owner,
                                   const std::function<void()>& handler);
};

}  // namespace game
