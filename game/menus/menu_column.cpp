/*
 * Supplies the shared building blocks of the menu screens. add() lays the dimmed backdrop and the
 * column over a panel, and the other functions add headings, rows and buttons to whatever parent
 * they are given. Each returns a plain pointer to the new widget, for the caller to adjust or
 * remember.
 */
#include "game/menus/menu_column.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/v_box_container.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/text_button.h"

namespace game {

using eng::Control;

eng::VBoxContainer* MenuColumn::add(Control& panel, const std::string& name, int separation) {
    // Added before the column, so it lies behind it.
    auto* dim = panel.add<eng::ColorRect>("Dim", DIM_COLOR);
    dim->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    // The backdrop, column, headings and rows take no pointer input themselves, which leaves it to
    // the buttons.
    dim->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* column = panel.add<eng::VBoxContainer>(name);
    // Spans the whole panel less 24 units on each side; the centre alignment then places the
    // contents in the middle of that height.
    column->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, EDGE_MARGIN);
    column->set_alignment(eng::BoxContainer::Alignment::CENTER);
    column->add_theme_constant_override("separation", separation);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    return column;
}

LabelLocalize* MenuColumn::add_heading(Control& column, const std::string& name, const std::string& key,
                                       int font_size) {
    auto* heading = column.add<LabelLocalize>(name, key);
    heading->add_theme_font_size_override("font_size", font_size);
    // Shrinks to the text's own width instead of stretching across the column.
    heading->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    heading->set_mouse_filter(Control::MouseFilter::IGNORE);
    return heading;
}

eng::FlowContainer* MenuColumn::add_row(Control& parent, const std::string& name) {
    auto* row = parent.add<eng::FlowContainer>(name);
    row->set_alignment(eng::FlowContainer::Alignment::CENTER);
    row->set_mouse_filter(Control::MouseFilter::IGNORE);
    return row;
}

eng::Button* MenuColumn::add_button(Control& parent, const std::string& name,
                                    ButtonMinimum::Settings settings, eng::Node* owner,
                                    const std::function<void()>& handler) {
    // The settings are moved on, so they must not be read after this call.
    eng::Button* button = add_text_button(parent, name, std::move(settings), owner, handler);
    button->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    return button;
}

}  // namespace game
