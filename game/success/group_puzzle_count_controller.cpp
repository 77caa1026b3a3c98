/*
 * Shows and hides the piece counter and keeps its text and tint up to date. show_group refreshes
 * the count, grows the icon and then reveals the text; hide_group runs the same steps backwards.
 * Both go through scale_icon and use the overlay's own visibility to tell whether there is
 * anything to do.
 */
#include "game/success/group_puzzle_count_controller.h"

#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"

namespace game {

GroupPuzzleCountController::GroupPuzzleCountController(std::string name) : eng::Control(std::move(name)) {}

std::string GroupPuzzleCountController::count_text(int held, int next_cost, bool game_complete) {
    if (game_complete) return std::to_string(held);
    return std::to_string(held) + "/" + std::to_string(next_cost);
}

void GroupPuzzleCountController::_ready() {
    // Must be read before apply_high_contrast runs, which may paint the icon black and lose the
    // scene's tint.
    if (puzzle_count_sprite) puzzle_color = puzzle_count_sprite->modulate();
    SaveData* save = SaveData::get();
    if (save && save->data) {
        save->data->high_contrast_text_changed.connect(this, [this](bool on) { apply_high_contrast(on); });
        // The signal only brings later changes, so the current setting is applied once by hand.
        apply_high_contrast(save->data->high_contrast_text());
    }
}

void GroupPuzzleCountController::apply_high_contrast(bool high_contrast) {
    if (puzzle_count_sprite)
        puzzle_count_sprite->set_modulate(high_contrast ? eng::Color(0, 0, 0, 1) : puzzle_color);
}

void GroupPuzzleCountController::update_puzzle_count() {
    FlowController* flow = FlowController::get();
    SaveData* save = SaveData::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    if (!puzzle_count_text || !flow || !progress) return;
    const auto next = flow->get_next_patchwork_to_unlock();
    // With no entry left to unlock, the text is the bare number held. With 3 held and a next cost
    // of 9 it reads "3/9".
    puzzle_count_text->set_text(count_text(progress->puzzle_pieces, next ? next->puzzle_pieces : 0, !next));
}

eng::Task GroupPuzzleCountController::scale_icon(float from, float to) {
    if (!puzzle_count_sprite) co_return;
    eng::TextureRect* icon = puzzle_count_sprite;
    icon->set_scale(eng::Vec2(from));
    auto tween = create_tween();
    tween
        ->tween_method<float>([icon](const float& s) { icon->set_scale(eng::Vec2(s)); }, from, to,
                              GROW_SECONDS)
        .set_trans(eng::Trans::SINE)
        .set_ease(eng::Ease::IN_OUT);
    co_await tween->finished;
    // Sets the exact end value, whatever the last tween step left.
    icon->set_scale(eng::Vec2(to));
}

eng::Task GroupPuzzleCountController::show_group() {
    FlowController* flow = FlowController::get();
    // The overlay becomes visible before the icon grows, so a second call during the growth
    // returns at once.
    if ((flow && flow->game_complete()) || is_visible()) co_return;
    show();
    if (puzzle_count_sprite) puzzle_count_sprite->show();
    update_puzzle_count();
    co_await scale_icon(0.0f, 1.0f);
    if (puzzle_count_text) puzzle_count_text->show();
}

eng::Task GroupPuzzleCountController::hide_group() {
    if (!is_visible()) co_return;
    if (puzzle_count_text) puzzle_count_text->hide();
    co_await scale_icon(1.0f, 0.0f);
    if (puzzle_count_sprite) puzzle_count_sprite->hide();
    hide();
}

}  // namespace game
