/*
 * Runs the success screen from opening to its delayed hide. show_group scores the play, fills the
 * labels, slides them in, pays out a won piece, saves and only then offers OK. The OK handler
 * picks the next stage, while collect_puzzle and hide_group clear the screen away. The steps share
 * the save's progress record, where the win flag is kept between calls, and an opening counter
 * that tells a late hide whether it is out of date.
 */
#include "game/success/group_success_controller.h"

#include "engine/core/canvas_layer.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/flow/flow_controller.h"
#include "game/services/audio_manager.h"
#include "game/services/save_data.h"
#include "game/success/success_puzzle_piece.h"
#include "game/widgets/black_background.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/slide_container.h"

namespace game {

namespace {

std::string translate(const char* key) { return eng::Translations::instance().translate(key); }

void set_label(eng::Label* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

GroupSuccessController::GroupSuccessController() : eng::Node2D(NODE_NAME) {}

GroupSuccessController::~GroupSuccessController() = default;

void GroupSuccessController::_ready() {
    hide();
    if (ui) ui->hide();
}

eng::Task GroupSuccessController::show_group() {
    SaveData* save = SaveData::get();
    FlowController* flow = FlowController::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    if (progress == nullptr || flow == nullptr) co_return;

    // Makes any hide still waiting from an earlier opening out of date.
    ++opening_;
    show();
    if (ui) ui->show();
    if (slide_vbox_container) slide_vbox_container->hide();
    if (success_puzzle_piece) success_puzzle_piece->hide();
    if (button_ok) button_ok->hide();
    if (black_background) co_await black_background->show_background();
    if (slide_vbox_container) slide_vbox_container->show();

    // Copies the play's figures before anything is paid out, so the score sees the tutorial
    // countdown and the game's completion as they stood before this win.
    SuccessScoring::Play play;
    play.time_taken = progress->game_time_taken;
    play.hint_time = progress->game_hint_time;
    play.hints_used = progress->game_hints_used;
    play.mistakes_made = progress->game_mistakes_made;
    play.objects_found = progress->game_objects_found;
    play.fast_hints = save->data->fast_hints;
    play.tutorial_countdown = save->data->tutorial_countdown;
    play.game_complete = flow->game_complete();
    const SuccessScoring::Score score =
        SuccessScoring::score(play, random_ ? *random_ : eng::RandomSource::global());
    award = score.award;
    // Kept in the progress record because collect_puzzle reads it in a later call.
    progress->game_win_puzzle = score.win_puzzle;

    set_label(success_label[0], translate("TIME_TAKEN"));
    set_label(success_label[1], score.time_text);
    set_label(success_label[2], translate(score.figure_key.c_str()));
    set_label(success_label[3], std::to_string(score.figure));
    if (play.game_complete) save->achievement_set_progress("keep_playing", 1);
    for (eng::CanvasItem* item : you_won_nodes) item->set_visible(score.win_puzzle);
    if (eng::Label* label = success_label[4]) {
        label->set_text(translate(SuccessScoring::award_key(award)));
        // The award doubles as an index into the three colours, so it must stay within 0..2.
        label->add_theme_color_override("font_color", award_color[award]);
    }

    if (slide_vbox_container) co_await slide_vbox_container->slide_items_on();

    if (progress->game_win_puzzle) {
        if (success_puzzle_piece) co_await success_puzzle_piece->show_piece();
        if (eng::ParticleEmitter* particles = puzzle_completion_particle) {
            particles->show();
            particles->restart();
            particles->set_emitting(true);
        }
        progress->puzzle_pieces += 1;
        // Only a won piece moves the countdown, and it stops at 0.
        if (save->data->tutorial_countdown > 0) save->data->tutorial_countdown -= 1;
        // The cap follows the addition: 99 held becomes 100 and then 99 again.
        if (progress->puzzle_pieces > MOST_PIECES) progress->puzzle_pieces = MOST_PIECES;
    }

    if (award == SuccessScoring::EXCELLENT && play.hints_used == 0)
        save->achievement_set_progress("no_hints_excellent", 1);
    if (progress->game_mode == GameMode::SPEED) save->achievement_set("speed_stage", play.objects_found);
    if (play.mistakes_made == 0) save->achievement_set_progress("no_misses", 1);

    // Comes after the piece, the countdown and the achievements have changed, so one save covers
    // them all before OK appears.
    save->save();
    if (button_ok) {
        button_ok->show();
        if (button_ok->is_visible_in_tree()) button_ok->grab_focus();
    }
}

void GroupSuccessController::_on_pressed_ok() {
    SaveData* save = SaveData::get();
    FlowController* flow = FlowController::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    if (save == nullptr || flow == nullptr || progress == nullptr) return;
    save->report_single_achievement("objects_found");
    save->leaderboard_set("things_found", save->get_achievement_progress("objects_found"));
    ButtonMinimum::hide_button(button_ok);
    const auto next = flow->get_next_patchwork_to_unlock();
    // With a next cost of 9, holding 8 leads to another game and holding 9 to the puzzle. When
    // nothing is left to unlock, it is another game whatever the count.
    if (!next || progress->puzzle_pieces < next->puzzle_pieces) {
        flow->jump_to_game(NODE_NAME);
    } else {
        flow->jump_to_puzzle_game(NODE_NAME);
    }
}

eng::Task GroupSuccessController::collect_puzzle() {
    SaveData* save = SaveData::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    // A play that won no piece has nothing to collect, so neither the movement nor the sound
    // follows.
    if (progress == nullptr || !progress->game_win_puzzle) co_return;
    if (success_puzzle_piece) co_await success_puzzle_piece->collect_piece();
    if (AudioManager* audio = AudioManager::get()) audio->play("puzzle_collect");
}

eng::Task GroupSuccessController::hide_group() {
    if (button_ok && button_ok->is_visible()) ButtonMinimum::hide_button(button_ok);
    if (puzzle_completion_particle) puzzle_completion_particle->set_emitting(false);
    if (slide_vbox_container) co_await slide_vbox_container->slide_items_off();
    if (black_background) co_await black_background->hide_background();
    if (ui) ui->hide();
    // Not awaited, so hide_group ends without the three-second wait. The current opening number is
    // passed by value for the later comparison.
    deactivate_particles_then_hide(opening_);
}

eng::Task GroupSuccessController::deactivate_particles_then_hide(std::uint64_t opening) {
    co_await eng::wait(HIDE_DELAY_SECONDS);
    // Opened again meanwhile: the new opening owns the screen.
    if (opening != opening_) co_return;
    if (puzzle_completion_particle) puzzle_completion_particle->hide();
    hide();
}

}  // namespace game
