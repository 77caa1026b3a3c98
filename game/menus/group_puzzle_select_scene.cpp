#include "game/menus/group_puzzle_select_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/group_puzzle_select_controller.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"

namespace game {

namespace {

using eng::Control;

template <class Handler>
void on_press(eng::Button* button, GroupPuzzleSelectController* group, Handler handler) {
    ButtonMinimum* behaviour = ButtonMinimum::of(*button);
    behaviour->pressed_mouse.connect(group, handler);
    behaviour->pressed_controller.connect(group, handler);
}

}  // namespace

std::unique_ptr<GroupPuzzleSelectController> GroupPuzzleSelectScene::build() {
    auto group = std::make_unique<GroupPuzzleSelectController>();
    GroupPuzzleSelectController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* dim = panel->add<eng::ColorRect>("Dim", DIM_COLOR);
    dim->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    dim->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* column = panel->add<eng::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, EDGE_MARGIN);
    column->set_alignment(eng::BoxContainer::Alignment::CENTER);
    column->add_theme_constant_override("separation", 32);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* caption = column->add<LabelLocalize>("TextPuzzleSize", "CHOOSE_PUZZLE_SIZE");
    caption->add_theme_font_size_override("font_size", CAPTION_FONT_SIZE);
    caption->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    caption->set_autowrap(true);
    caption->set_mouse_filter(Control::MouseFilter::IGNORE);
    caption->hide();
    g->text_puzzle_size = caption;

    auto* sizes = column->add<eng::FlowContainer>("Sizes");
    sizes->set_alignment(eng::FlowContainer::Alignment::CENTER);
    sizes->set_mouse_filter(Control::MouseFilter::IGNORE);
    for (int k = 1; k <= SIZE_BUTTONS; ++k) {
        const int pieces = (k + 1) * (k + 1);
        auto* b = sizes->add<eng::Button>("ButtonPuzzle" + std::to_string(pieces));
        b->set_focus_mode(Control::FocusMode::ALL);
        b->set_custom_minimum_size(eng::Vec2(SIZE_BUTTON_WIDTH, 0.0f));
        b->add_theme_font_size_override("font_size", SIZE_FONT_SIZE);
        ButtonMinimum::attach(*b);
        on_press(b, g, [g, pieces] { g->_on_puzzle_button_pressed(pieces); });
        b->hide();
        g->button_puzzle.push_back(b);
        g->button_puzzle_pieces.push_back(pieces);
    }

    auto* ok = column->add<eng::Button>("ButtonOk");
    ok->set_focus_mode(Control::FocusMode::ALL);
    ok->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    ButtonMinimum::Settings settings;
    settings.translation_key = "OK";
    settings.back_button = true;
    ButtonMinimum::attach(*ok, settings);
    on_press(ok, g, [g] { g->_on_pressed_ok(); });
    ok->hide();
    g->button_ok = ok;
    return group;
}

}  // namespace game
