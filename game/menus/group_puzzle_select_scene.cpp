/*
 * Lays out the replay size menu and connects its buttons to the controller. The loop over
 * SIZE_BUTTONS creates the sizes and fills two parallel lists, which the controller later walks by
 * index to caption and reveal them. The caption, the sizes and OK all start hidden, so what
 * appears is up to the controller.
 */
#include "game/menus/group_puzzle_select_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/group_puzzle_select_controller.h"
#include "game/menus/menu_column.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"

namespace game {

using eng::Control;

std::unique_ptr<GroupPuzzleSelectController> GroupPuzzleSelectScene::build() {
    auto group = std::make_unique<GroupPuzzleSelectController>();
    GroupPuzzleSelectController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* column = MenuColumn::add(*panel, "Column", 32);

    auto* caption = column->add<LabelLocalize>("TextPuzzleSize", "CHOOSE_PUZZLE_SIZE");
    caption->add_theme_font_size_override("font_size", CAPTION_FONT_SIZE);
    caption->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    caption->set_autowrap(true);
    caption->set_mouse_filter(Control::MouseFilter::IGNORE);
    caption->hide();
    g->text_puzzle_size = caption;

    eng::FlowContainer* sizes = MenuColumn::add_row(*column, "Sizes");
    for (int k = 1; k <= SIZE_BUTTONS; ++k) {
        // The grid is square with side k + 1: k = 1 gives 4 pieces and the name ButtonPuzzle4, k =
        // 5 gives 36.
        const int pieces = (k + 1) * (k + 1);
        auto* b = sizes->add<eng::Button>("ButtonPuzzle" + std::to_string(pieces));
        b->set_focus_mode(Control::FocusMode::ALL);
        b->set_custom_minimum_size(eng::Vec2(SIZE_BUTTON_WIDTH, 0.0f));
        b->add_theme_font_size_override("font_size", SIZE_FONT_SIZE);
        // The piece count is captured by value, so each button keeps its own.
        ButtonMinimum::attach(*b)->connect_pressed(g, [g, pieces] { g->_on_puzzle_button_pressed(pieces); });
        b->hide();
        // Both lists must grow together, since entry i of one describes entry i of the other. The
        // button has no text yet; the controller writes it on opening.
        g->button_puzzle.push_back(b);
        g->button_puzzle_pieces.push_back(pieces);
    }

    eng::Button* ok = MenuColumn::add_button(
        *column, "ButtonOk", {.translation_key = "OK", .back_button = true}, g, [g] { g->_on_pressed_ok(); });
    ok->hide();
    g->button_ok = ok;
    return group;
}

}  // namespace game
