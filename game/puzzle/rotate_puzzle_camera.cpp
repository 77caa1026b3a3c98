/*
 * Turns the camera freely while match_background is exactly 0, and otherwise blends rotation and
 * zoom towards the live collage. match_background_rotation records the starting state and runs a
 * tween that raises match_background to 1; _process reads that value and hands over to follow.
 * match_serial_ ties a tween to the match that started it, so a reset or a newer match makes the
 * older one's writes void.
 */
#include "game/puzzle/rotate_puzzle_camera.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "game/flow/flow_controller.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"

namespace game {

RotatePuzzleCamera::RotatePuzzleCamera(std::string name) : eng::Camera2D(std::move(name)) {}

RotatePuzzleCamera::Collage RotatePuzzleCamera::collage() const {
    if (read_collage) return read_collage();
    Collage c;
    FlowController* flow = FlowController::get();
    // A missing link anywhere in this chain leaves the default Collage, turn 0 and scale 22, which
    // is matched at zoom 1.
    auto* title = flow ? dynamic_cast<GroupTitleController*>(flow->group_title.get()) : nullptr;
    if (TitleBackground* background = title ? title->title_background() : nullptr) {
        c.turn = background->rotation();
        c.title_scale = background->title_scale;
    }
    return c;
}

bool RotatePuzzleCamera::reduced_motion() const {
    if (read_reduced_motion) return read_reduced_motion();
    SaveData* save = SaveData::get();
    return save && save->data && save->data->reduced_motion();
}

void RotatePuzzleCamera::reset() {
    match_background = 0.0;
    // Without the new serial, a tween still running would raise match_background again and end the
    // free turn.
    ++match_serial_;
    initial_zoom = eng::Vec2(RESET_ZOOM);
    set_zoom(initial_zoom);
}

eng::Task RotatePuzzleCamera::match_background_rotation(double solved_rotation) {
    initial_match = rotation();
    match_background_solved_rotation = solved_rotation;
    const Collage c = collage();
    // The shorter way is chosen once; afterwards the collage's own turning is followed as it goes, so a
    // target that crosses the half turn never flips the camera a whole turn round.
    start_difference_ = PuzzleGeometry::shorter_way(-c.turn + solved_rotation - initial_match);
    followed_turn_ = 0.0;
    last_collage_turn_ = c.turn;
    const unsigned serial = ++match_serial_;
    match_background = 0.0;
    auto tween = create_tween();
    tween
        ->tween_method<double>(
            [this, serial](const double& m) {
                if (serial == match_serial_) match_background = m;
            },
            0.0, 1.0, MATCH_SECONDS)
        .set_trans(eng::Trans::LINEAR);
    co_await tween->finished;
    // Checked again after the wait, since a reset or another match may have come in the meantime.
    if (serial == match_serial_) match_background = 1.0;
}

void RotatePuzzleCamera::_process(double delta) {
    if (match_background == 0.0) {
        if (reduced_motion()) {
            set_rotation(0.0f);
        } else {
            set_rotation(static_cast<float>(rotation() + TURN_SPEED * delta));
        }
        return;
    }
    follow(delta);
}

void RotatePuzzleCamera::follow(double) {
    const Collage c = collage();
    // Wrapping each step keeps the sum continuous: a collage going from 3.1 to -3.1 adds about
    // 0.08, not -6.2.
    followed_turn_ += PuzzleGeometry::shorter_way(c.turn - last_collage_turn_);
    last_collage_turn_ = c.turn;
    const double e = StaticScripts::ease_in_out(match_background);
    // At e = 1 the starting values cancel out, leaving the solved rotation minus the collage's
    // present turn, give or take whole turns.
    set_rotation(static_cast<float>(initial_match + (start_difference_ - followed_turn_) * e));
    const auto final_zoom = static_cast<float>(c.title_scale / TITLE_VIEW_SIZE);
    set_zoom(eng::interpolate(initial_zoom, eng::Vec2(final_zoom), e));
}

}  // namespace game
