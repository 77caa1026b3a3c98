/*
 * Decides which puzzle sizes are offered for replay and starts a replay when one is pressed.
 * show_group() reads the hardest solved size from the save and reveals that many buttons from the
 * front of the list; hide_group() hides them all again, which the next opening relies on. A press
 * draws one unlocked patchwork, writes it and the piece count into the expansion's progress, and
 * then jumps to the game.
 */
#include "game/menus/group_puzzle_select_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"
#include "game/widgets/button_minimum.h"

namespace game {

namespace {

// "999 pieces" in the current language, with the count in place of the 999.
std::string pieces_caption(int pieces) {
    std::string text = eng::Translations::instance().translate("999_PIECES");
    const std::string count = std::to_string(pieces);
    // The search resumes behind the inserted count. With a count of 999 it would otherwise find
    // its own replacement forever. A count of 16 turns "999 pieces" into "16 pieces"; a text
    // without 999 comes back unchanged.
    for (size_t at = text.find("999"); at != std::string::npos; at = text.find("999", at + count.size()))
        text.replace(at, 3, count);
    return text;
}

SaveDataExpansion* current_progress() {
    SaveData* save = SaveData::get();
    return save && save->data ? save->data->get_expansion() : nullptr;
}

}  // namespace

GroupPuzzleSelectController::GroupPuzzleSelectController() : eng::Node2D(NODE_NAME) {}

GroupPuzzleSelectController::~GroupPuzzleSelectController() = default;

void GroupPuzzleSelectController::_ready() {
    for (eng::Button* button : button_puzzle) button->hide();
    hide();
    if (ui) ui->hide();
}

// With five buttons, a stored 0 gives 1, 2 gives 2 (the 4 and 9 piece sizes) and 99 gives 5. The
// inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow.
int GroupPuzzleSelectController::sizes_open(int hardest_puzzle_completed, int buttons) {
    // A save from elsewhere may hold any number; the screen trusts none.
    return std::clamp(hardest_puzzle_completed, 1, std::max(buttons, 1));
}

eng::Task GroupPuzzleSelectController::show_group() {
    show();
    if (ui) ui->show();
    if (button_ok) button_ok->show();
    SaveData* save = SaveData::get();
    const int hardest = save && save->data ? save->data->hardest_puzzle_completed : 1;
    // sizes_open() answers at least 1 even for an empty list; this second limit brings that to 0,
    // so the loop never indexes a missing button.
    const int open = std::min(sizes_open(hardest, static_cast<int>(button_puzzle.size())),
                              static_cast<int>(button_puzzle.size()));
    // Only reveals buttons. The ones past `open` stay hidden because _ready() and hide_group() hid
    // them.
    for (int i = 0; i < open; ++i) {
        eng::Button* button = button_puzzle[i];
        if (i < static_cast<int>(button_puzzle_pieces.size()))
            button->set_text(pieces_caption(button_puzzle_pieces[i]));
        button->show();
    }
    if (text_puzzle_size) text_puzzle_size->show();
    if (!button_puzzle.empty() && button_puzzle.front()->is_visible_in_tree())
        button_puzzle.front()->grab_focus();
    return {};
}

eng::Task GroupPuzzleSelectController::hide_group() {
    ButtonMinimum::hide_button(button_ok);
    for (eng::Button* button : button_puzzle) ButtonMinimum::hide_button(button);
    if (text_puzzle_size) text_puzzle_size->hide();
    if (ui) ui->hide();
    hide();
    return {};
}

void GroupPuzzleSelectController::_on_puzzle_button_pressed(int pieces) {
    SaveDataExpansion* progress = current_progress();
    // The empty check also protects the remainder below, which would divide by zero.
    if (progress == nullptr || progress->puzzles_unlocked.empty()) {
        eng::log("GroupPuzzleSelect: no puzzle has unlocked a patchwork yet; nothing to replay");
        return;
    }
    eng::RandomSource& random = random_ ? *random_ : eng::RandomSource::global();
    const auto& unlocked = progress->puzzles_unlocked;
    // Patchwork and piece count are both stored before the jump, so they are in place when the
    // flow controller acts.
    progress->puzzle_game_patchwork = unlocked[random.randi() % unlocked.size()];
    progress->puzzle_game_pieces = pieces;
    if (FlowController* flow = FlowController::get()) flow->jump_to_puzzle_game(NODE_NAME);
}

void GroupPuzzleSelectController::_on_pressed_ok() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

}  // namespace game
