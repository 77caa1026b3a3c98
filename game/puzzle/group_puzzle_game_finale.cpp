// The puzzle group's solve check, finale, buttons and closing.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/data/translations.h"
#include "engine/platform/os.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/flow/flash_screen_protocol.h"
#include "game/flow/flow_controller.h"
#include "game/flow/title_flow_group.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/services/save_data.h"
#include "game/title/title_sprite_object.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/timer_label.h"

namespace game {

namespace {

std::string translate(const std::string& key) { return eng::Translations::instance().translate(key); }

std::string replace_all(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // word is not replaced again and the loop ends.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

void set_shown(eng::CanvasItem* item, bool shown) {
    if (item) item->set_visible(shown);
}

}  // namespace

// Each piece reports -1 when it is wrong, or else the quarter turn at which it fits. The picture
// is whole when all of them agree: 2, 2, 2, 2 gives 2, while 2, 2, 1, 2 gives -1. An empty list
// also gives -1.
int GroupPuzzleGameController::is_solved_check() const {
    int k = -1;
    bool first = true;
    for (const PuzzleGamePiece* piece : puzzle_game_pieces) {
        if (piece == nullptr || piece->is_in_correct_position == -1) return -1;
        if (first) {
            k = piece->is_in_correct_position;
            first = false;
        } else if (piece->is_in_correct_position != k) {
            return -1;
        }
    }
    return k;
}

void GroupPuzzleGameController::_on_puzzle_piece_animation_completed() {
    // A piece that lands after the puzzle was left, or during the intro, solves nothing.
    if (!game_active() || !is_visible()) return;
    in_solved_state = is_solved_check();
    // The finale is started without waiting for it. Further pieces that land later are stopped by
    // game_active, as solved sets puzzle_solved.
    if (in_solved_state != -1) solved();
}

// A task waiting for a killed tween is not resumed, so this also ends a finale or a closing fade
// that is still in progress.
void GroupPuzzleGameController::kill_board_turn() {
    if (board_turn_) board_turn_->kill();
    board_turn_.reset();
    if (final_object_fade_) final_object_fade_->kill();
    final_object_fade_.reset();
}

void GroupPuzzleGameController::hide_play_controls() {
    ButtonMinimum::hide_button(button_back);
    set_shown(button_rotate_bottom, false);
    set_shown(button_rotate_puzzle, false);
    set_shown(button_skip_puzzle, false);
    // This hides the icons because both callers have ended active play first, one through
    // puzzle_solved and the other through `playing`.
    _show_hide_controller_helpers();
}

// Shows the whole picture over the pieces while the board turns upright, then flashes, swaps the
// pieces for the congratulations and records the progress. The OK button comes last, about 3.7 + 1
// + 2 = 6.7 s after the start. Each wait is followed by a serial check, as the player may have
// left.
eng::Task GroupPuzzleGameController::solved() {
    if (puzzle_solved) co_return;
    puzzle_solved = true;
    const unsigned serial = opening_serial_;
    const int k = std::max(in_solved_state, 0);
    const bool final_puzzle = puzzle_patchwork_name == "final";
    FlowController* flow = FlowController::get();

    sounds().play_success_puzzle_music();
    if (final_puzzle && !replay && flow) flow->final_puzzle_just_solved();
    hide_play_controls();

    // k is the number of quarter turns the board still needs. For k = 1 this angle is 3π/2 and
    // end_turn is π/2, together one full turn, so a picture laid on the board at this angle ends
    // upright.
    const double solved_rotation = (4 - k) * eng::PI / 2.0;
    double end_turn = 0.0;
    if (!final_puzzle) {
        if (puzzle_final_object) {
            // Our title images picture the whole patchwork, not the puzzle's square: the whole picture that
            // fades in over the pieces is the one they were cut from.
            puzzle_final_object->set_texture(puzzle_texture);
            if (puzzle_texture) {
                // Fits the picture to the board's 1024 units: a texture 1024 wide gets scale 1,
                // one of 2048 gets 0.5. The lower limit of 1 avoids dividing by an empty size.
                puzzle_final_object->set_scale(eng::Vec2(2.0f * SCREEN_SIZE) /
                                               glm::max(puzzle_texture->size(), eng::Vec2(1.0f)));
            }
            puzzle_final_object->show();
            puzzle_final_object->set_rotation(static_cast<float>(solved_rotation));
        }
        end_turn = k * eng::PI / 2.0;
    } else {
        // The final puzzle's board does not turn, so end_turn stays 0. The camera that draws the
        // collage is matched to the solved angle instead.
        if (sub_viewport_camera) sub_viewport_camera->match_background_rotation(solved_rotation);
        if (auto* title = flow ? dynamic_cast<TitleFlowGroup*>(flow->group_title.get()) : nullptr) {
            title->show_logo(true);
        }
    }
    for (PuzzleGamePiece* piece : puzzle_game_pieces) piece->set_highlight(false);

    if (puzzle_final_object) puzzle_final_object->set_modulate(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The tween runs through `turn`, but end_turn is what is set once it is over. The two must
    // point the same way, or the board would jump at the end.
    const double turn = PuzzleGeometry::shorter_way(end_turn);
    kill_board_turn();
    board_turn_ = create_tween();
    board_turn_->set_parallel(true);
    board_turn_->set_trans(eng::Trans::SINE).set_ease(eng::Ease::IN_OUT);
    board_turn_->tween_method<eng::Color>(
        [this](const eng::Color& c) {
            if (puzzle_final_object) puzzle_final_object->set_modulate(c);
        },
        eng::Color(0.0f, 0.0f, 0.0f, 0.0f), eng::Color(1.0f, 1.0f, 1.0f, 1.0f), SOLVED_TIME_SECONDS);
    board_turn_->tween_method<double>(
        [this, turn](const double& v) {
            if (group_puzzle_pieces) group_puzzle_pieces->set_rotation(static_cast<float>(turn * v));
        },
        0.0, 1.0, SOLVED_TIME_SECONDS);
    co_await board_turn_->finished;
    // Checked before the reset, because after a new opening board_turn_ would no longer be this
    // finale's tween.
    if (!same_opening(serial)) co_return;
    board_turn_.reset();
    // Sets the exact end values, so that nothing depends on where the tween's last step stopped.
    if (puzzle_final_object) puzzle_final_object->set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (group_puzzle_pieces) group_puzzle_pieces->set_rotation(static_cast<float>(end_turn));

    co_await eng::wait(1.0);
    if (!same_opening(serial)) co_return;
    if (flow) {
        if (auto* flash = dynamic_cast<FlashScreenProtocol*>(flow->flash_screen.get())) flash->flash();
    }
    sounds().play("crash");
    // The flash has just been started, and the whole picture now stands in for the pieces.
    for (PuzzleGamePiece* piece : puzzle_game_pieces) piece->hide();

    // Replay is tested first, so a replayed final puzzle gets the ordinary text.
    if (replay) {
        if (text_congratulations_1) text_congratulations_1->set_text(translate("PUZZLE_COMPLETED"));
        set_shown(timer_label, false);
    } else if (final_puzzle) {
        if (text_congratulations_1) text_congratulations_1->set_text(translate("GAME_COMPLETED"));
    } else {
        if (text_congratulations_1) text_congratulations_1->set_text(translate("PUZZLE_COMPLETED"));
    }
    if (text_congratulations_2) text_congratulations_2->set_text(congratulations_line_2());
    set_shown(text_congratulations_1, true);
    set_shown(text_congratulations_2, true);
    // Progress is saved before the OK button appears, so leaving the game at this point loses
    // nothing, and _on_pressed_ok finds the new patchwork's name already stored.
    count_progress();

    co_await eng::wait(2.0);
    if (!same_opening(serial)) co_return;
    if (button_ok) {
        button_ok->show();
        // Focus is taken only if the button can really be seen, since a hidden parent would leave
        // it invisible.
        if (button_ok->is_visible_in_tree()) button_ok->grab_focus();
    }
}

std::string GroupPuzzleGameController::congratulations_line_2() const {
    if (replay) {
        // Seconds are padded to two digits: 125 gives 2:05. _process stops counting once the
        // puzzle is solved, so the time is final here.
        const std::string time = fmt::format("{}:{:02}", puzzle_timer_int / 60, puzzle_timer_int % 60);
        return replace_all(translate("PUZZLE_REPLAYED"), "XXX", time);
    }
    if (puzzle_patchwork_name == "final") return translate("GAME_COMPLETED_2");
    std::string name = puzzle_patchwork_name;
    // Builds the translation key, so that "park" is looked up as THE_PARK. The unsigned char
    // parameter matters because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return replace_all(translate("STAGE_UNLOCKED"), "XXX", translate("THE_" + name));
}

// Writes the result to the save data. A first solve spends the pieces and unlocks the patchwork,
// while a replay only updates the replay records. Without save data nothing is counted.
void GroupPuzzleGameController::count_progress() {
    SaveData* save = SaveData::get();
    if (save == nullptr || !save->data) return;
    if (puzzle_pieces == 4 || puzzle_pieces == 9 || puzzle_pieces == 16) {
        save->achievement_set_progress(std::to_string(puzzle_pieces) + "_piece_puzzle", 1);
    } else if (puzzle_patchwork_name == "final") {
        save->achievement_set_progress("final_puzzle", 1);
    }
    if (!replay) {
        save->last_unlocked_patchwork_name = puzzle_patchwork_name;
        if (SaveDataExpansion* progress = save->data->get_expansion()) {
            // Spends the pieces used, but does not go below zero: 20 held minus 16 leaves 4, and 9
            // minus 16 leaves 0.
            progress->puzzle_pieces = std::max(0, progress->puzzle_pieces - puzzle_pieces);
        }
        save->unlock_patchwork(puzzle_patchwork_name);
        // The count is read after the unlock, so it includes this patchwork.
        save->achievement_set("unlock_stages", save->get_patchworks_unlocked_count());
    } else {
        if (dim > save->data->hardest_puzzle_completed) save->data->hardest_puzzle_completed = dim;
        save->data->puzzles_replayed += 1;
        save->achievement_set("replay_puzzle", save->data->puzzles_replayed);
    }
    // One save at the end covers all the changes above.
    save->save();
}

// --- Buttons ------------------------------------------------------------------------------------------

void GroupPuzzleGameController::_on_pressed_back() {
    if (!game_active()) return;
    FlowController* flow = FlowController::get();
    if (flow == nullptr) return;
    // A player who has moved something is asked before the progress on the board is dropped. An
    // untouched puzzle closes straight away.
    if (moved_any_pieces) {
        flow->confirm_game_quit(NODE_NAME);
    } else {
        flow->jump_to_title(NODE_NAME);
    }
}

void GroupPuzzleGameController::_on_pressed_ok() {
    FlowController* flow = FlowController::get();
    SaveData* save = SaveData::get();
    if (flow == nullptr || !puzzle_solved) return;
    ButtonMinimum::hide_button(button_ok);
    if (replay) {
        // The suffix tells the flow controller which ending the puzzle screen is leaving from.
        flow->jump_to_title("GroupPuzzleGame.Solved");
    } else if (save && save->last_unlocked_patchwork_name == "final") {
        flow->jump_to_title("GroupPuzzleGame.Final");
    } else {
        flow->jump_to_game(NODE_NAME);
    }
}

void GroupPuzzleGameController::_on_pressed_skip_puzzle() {
    if (!eng::Os::is_debug_build() || !game_active()) return;
    // solved reads this value as the number of quarter turns, so 0 keeps the board as it is.
    in_solved_state = 0;
    solved();
}

// --- Closing ------------------------------------------------------------------------------------------

eng::Task GroupPuzzleGameController::hide_group() {
    // Raising the serial first makes a running intro or finale stop at its next check.
    const unsigned serial = ++opening_serial_;
    playing = false;
    kill_board_turn();
    hide_play_controls();
    if (replay) set_shown(timer_label, false);
    // The pieces get one second for their exit before they are freed.
    for (PuzzleGamePiece* piece : puzzle_game_pieces) piece->hide_piece();
    co_await eng::wait(1.0);
    // If a puzzle was opened during that second, show_group has already freed the old pieces, and
    // the ones in the list now must stay.
    if (!same_opening(serial)) co_return;
    _free_puzzle_jigsaw_resources();
    if (sub_viewport_camera) sub_viewport_camera->set_enabled(false);
    if (puzzle_final_object) {
        puzzle_final_object->destroy_texture();
        puzzle_final_object->hide();
    }
    if (ui) ui->hide();
    hide();
}

eng::Task GroupPuzzleGameController::hide_group_solved() {
    // Takes the current serial without raising it. An opening that starts during the fade still
    // changes it, and the hiding below is then skipped.
    const unsigned serial = opening_serial_;
    ButtonMinimum::hide_button(button_ok);
    set_shown(text_congratulations_1, false);
    set_shown(text_congratulations_2, false);
    _free_puzzle_jigsaw_resources();
    // The finale of the final puzzle does not show this object, so there is nothing to fade out.
    if (puzzle_patchwork_name != "final" && puzzle_final_object) {
        final_object_fade_ = create_tween();
        final_object_fade_
            ->tween_property<eng::Color>(
                [this] { return puzzle_final_object->modulate(); },
                [this](const eng::Color& c) { puzzle_final_object->set_modulate(c); },
                eng::Color(1.0f, 1.0f, 1.0f, 0.0f), 1.0)
            .set_trans(eng::Trans::LINEAR);
        co_await final_object_fade_->finished;
        final_object_fade_.reset();
        if (!same_opening(serial)) co_return;
    }
    if (puzzle_final_object) {
        puzzle_final_object->destroy_texture();
        puzzle_final_object->hide();
    }
    if (sub_viewport_camera) sub_viewport_camera->set_enabled(false);
    if (ui) ui->hide();
    hide();
}

// Also called by show_group when pieces are left over, so it must work in any state of the screen.
void GroupPuzzleGameController::_free_puzzle_jigsaw_resources() {
    if (final_rotating_background) final_rotating_background->set_texture(nullptr);
    for (PuzzleGamePiece* piece : puzzle_game_pieces) {
        if (piece) piece->queue_free();
    }
    // Cleared together with the selection, so that no pointer to a piece queued for deletion
    // remains here.
    puzzle_game_pieces.clear();
    current_puzzle_piece = nullptr;
    if (sub_viewport) {
        sub_viewport->set_active(false);
        sub_viewport->release_picture();
    }
    puzzle_texture.reset();
}

}  // namespace game
