// The flow controller's capture operations (driven by a capture script) and the debug operations behind
// the title's debug buttons.
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/platform/os.h"
#include "engine/ui/base_button.h"
#include "game/flow/flow_controller.h"
#include "game/flow/puzzle_count_group_protocol.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/services/audio_manager.h"
#include "game/services/save_data.h"

namespace game {

namespace {
// Seconds of scrolling per patchwork unit of the whole way to the next object.
constexpr double SCROLL_SECONDS_PER_UNIT = 0.0005;
}  // namespace

// An empty reference or a node of another type casts to null, so callers get the same null whether
// the play group is missing or merely idle, and one check covers both.
GroupGameController* FlowController::active_play() const {
    auto* play = as<GroupGameController>(group_game);
    return play != nullptr && play->game_active ? play : nullptr;
}

void FlowController::screenshot_slide_to_position(eng::Vec2 world_pos) {
    auto* camera = as<CameraMain>(camera_main);
    if (active_play() == nullptr || camera == nullptr) return;
    // A hundredth of a second makes this a jump in practice while still going through the camera's
    // scroll.
    camera->do_scroll(world_pos, 0.01);
}

void FlowController::screenshot_puzzle_piece_grabbed(int piece_index, eng::Vec2 drag_offset, bool do_rotate) {
    if (auto* puzzle = as<GroupPuzzleGameController>(group_puzzle_game))
        puzzle->screenshot_show_piece_grabbed(piece_index, drag_offset, do_rotate);
}

void FlowController::trailer_scroll_to_next_object(double progress, double random) {
    GroupGameController* play = active_play();
    auto* camera = as<CameraMain>(camera_main);
    if (play == nullptr || camera == nullptr) return;
    eng::Vec2 target = play->get_next_object_world_position();
    // A NaN or infinite target would spread into the distance and the scroll point, so the call
    // ends before the camera is touched.
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    eng::Vec2 from = camera->position();
    // Measured to the target itself, before progress and the random offset apply. With the target
    // 2000 units away and progress 0.5, the camera covers 1000 units in 2000 * 0.0005 = 1 second,
    // half its usual speed.
    double distance = glm::length(target - from);
    eng::Vec2 point = from + (target - from) * static_cast<float>(progress);
    if (random > 0.0) {
        eng::RandomSource& source = eng::RandomSource::global();
        // Each axis gets its own offset: random 20 shifts x and y independently by up to 20 units
        // either way, and the duration stays the same.
        point += eng::Vec2(static_cast<float>(source.randf_range(-random, random)),
                           static_cast<float>(source.randf_range(-random, random)));
    }
    double seconds = distance * SCROLL_SECONDS_PER_UNIT;
    // Already there: a move of no time would never be asked for.
    if (seconds <= 0.0) {
        // The distance is zero here, so point is the camera's own position plus the random offset,
        // if one was asked for.
        camera->set_position(point);
        return;
    }
    camera->do_scroll(point, seconds);
}

void FlowController::trailer_find_next_object() {
    if (GroupGameController* play = active_play()) play->touch_object_detect(eng::Vec2(0.0f), true);
}

void FlowController::trailer_zoom(double delta) {
    GroupGameController* play = active_play();
    if (play == nullptr) return;
    eng::BaseButton* button = delta > 0.0 ? play->button_zoom_in : play->button_zoom_out;
    // Emitting the button's own signal runs whatever is connected to a press, so the zoom takes
    // the player's path. Only the sign of delta counts: 0.1 and 5 both press once.
    if (button != nullptr) button->pressed.emit();
}

void FlowController::debug_free_puzzle() {
    if (!eng::Os::is_debug_build()) return;
    SaveData* save = SaveData::get();
    SaveDataExpansion* expansion = save != nullptr && save->data ? save->data->get_expansion() : nullptr;
    if (expansion == nullptr) return;
    if (AudioManager* audio = AudioManager::get()) audio->play("puzzle_collect");
    expansion->puzzle_pieces += 1;
    // The counter refreshes after the increment so that it can show the new total.
    if (auto* counter = as<PuzzleCountGroupProtocol>(group_puzzle_count)) counter->update_puzzle_count();
}

void FlowController::debug_reset_game() {
    if (!eng::Os::is_debug_build()) return;
    SaveData* save = SaveData::get();
    if (save == nullptr) return;
    save->debug_wipe_save_and_cloud();
    // The expansion is read after the wipe, so the one presented is the one the wiped save names.
    if (save->data) set_expansion(save->data->current_expansion());
}

void FlowController::debug_reset_achievements() {
    if (!eng::Os::is_debug_build()) return;
    SaveData* save = SaveData::get();
    if (save == nullptr || !save->services().game_center_available()) return;
    save->services().game_center_reset_achievements();
}

void FlowController::debug_final_puzzle() {
    if (!eng::Os::is_debug_build()) return;
    // This caller name makes puzzle_jump open "final" with 9 pieces as a replay, whatever is left
    // to unlock. The task is not awaited.
    jump_to_puzzle_game("GroupTitle.final");
}

}  // namespace game
