/*
 * Keeps a piece's placement apart from what is on screen: current_pos_rot changes at once, while
 * position, rotation and scale catch up over several frames. A piece is set up by init, lifted by
 * start_drag, moved by drag or drag_to_pos, and put down by drag_end, after which the caller
 * updates the cell and calls spring_back. Glides and springs are coroutines that share
 * motion_serial_, so that a newer one ends the older. Correctness is checked again whenever a
 * spring or a turn finishes.
 */
#include "game/puzzle/puzzle_game_piece.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/sprite.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/puzzle/puzzle_sounds.h"
#include "game/static_scripts.h"

namespace game {

namespace {

constexpr eng::Color HIGHLIGHT_TINT{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

PuzzleGamePiece::PuzzleGamePiece(std::string name) : eng::Node2D(std::move(name)) {}

PuzzleGamePiece::~PuzzleGamePiece() = default;

// Outside a scene tree no time passes, so a motion makes no progress there.
double PuzzleGamePiece::frame_time() const {
    eng::SceneTree* t = tree();
    return t ? t->last_delta() : 0.0;
}

void PuzzleGamePiece::init(int in_dim, float half_board_side, int x, int y,
                           std::shared_ptr<eng::Texture> picture) {
    if (highlight_sprite) highlight_sprite->set_self_modulate(HIGHLIGHT_TINT);
    // A piece has one correct placement for each quarter turn k of the whole picture, so a puzzle
    // solved sideways can be recognised too.
    for (int k = 0; k < 4; ++k) {
        correct_pos_rot[k] = std::make_shared<PosRot>(PuzzleGeometry::correct_placement(k, x, y, in_dim));
    }
    // A copy, because moves write into current_pos_rot; sharing the object would shift the correct
    // placement along with the piece.
    current_pos_rot = correct_pos_rot[0]->clone();
    create_piece(in_dim, half_board_side, x, y, std::move(picture));
    dragging = false;
    is_in_correct_position = is_in_correct_position_check();
}

void PuzzleGamePiece::create_piece(int in_dim, float half_board_side, int x, int y,
                                   std::shared_ptr<eng::Texture> picture) {
    dim = in_dim;
    // Half a cell's side, not the whole: a half board of 512 with dim 4 gives 128, for cells 256
    // wide.
    size = half_board_side / static_cast<float>(dim);
    if (sprite) {
        if (picture) {
            // With dim 4, a 1024-pixel picture gives regions of 256 and a sprite scale of 256 /
            // 256 = 1; a 2048-pixel one gives 512 and 0.5. The lower limit of 1 in the scale
            // prevents a division by zero for an empty picture.
            const eng::Vec2 region = picture->size() / static_cast<float>(dim);
            sprite->set_region_enabled(true);
            sprite->set_region_rect(
                {eng::Vec2(static_cast<float>(x), static_cast<float>(y)) * region, region});
            // One board unit a pixel for the board's own 1024-pixel pictures; any other size fills its cell.
            sprite->set_scale(eng::Vec2(2.0f * size) / glm::max(region, eng::Vec2(1.0f)));
        }
        sprite->set_texture(std::move(picture));
    }
    set_position(PuzzleGeometry::cell_centre({x, y}, dim));
    if (highlight_sprite) {
        const auto& frame = highlight_sprite->texture();
        // Without a frame texture a width of 64 is assumed, and the minimum of 1 keeps the
        // division below valid.
        const float side = frame ? static_cast<float>(std::max(frame->width(), 1)) : 64.0f;
        // 16 / dim for a 64-pixel frame: one cell exactly.
        highlight_sprite->set_scale(eng::Vec2(2.0f * size / side));
    }
}

void PuzzleGamePiece::set_highlight(bool on) {
    highlighted = on;
    if (highlight_sprite) highlight_sprite->set_visible(on);
    set_z_index(on ? Z_TOP : Z_REST);
}

bool PuzzleGamePiece::start_drag(eng::Vec2i cell) {
    if (!current_pos_rot || !current_pos_rot->same_location_vector(cell)) return false;
    set_z_index(Z_TOP);
    // Taken from the cell, not from the present position, so a piece caught while still springing
    // back is dragged relative to its proper place.
    drag_origin = PuzzleGeometry::cell_centre(current_pos_rot->v, dim);
    dragging = true;
    dragged_pos = current_pos_rot->v;
    // An earlier lift must end first, or two tweens would write the scale at the same time.
    kill_lift();
    lift_tween_ = create_tween();
    lift_tween_
        ->tween_property<eng::Vec2>([this] { return scale(); }, [this](const eng::Vec2& s) { set_scale(s); },
                                    drag_scale, LIFT_SECONDS)
        .set_trans(eng::Trans::LINEAR);
    return true;
}

void PuzzleGamePiece::kill_lift() {
    if (lift_tween_) lift_tween_->kill();
    lift_tween_.reset();
}

void PuzzleGamePiece::drag(eng::Vec2 offset) {
    if (!dragging) return;
    // The piece trails the pointer: with 100 units to go, successive calls bring it to 50, 75 and
    // 87.5.
    set_position(eng::interpolate(position(), drag_origin + offset, 0.5));
}

eng::Task PuzzleGamePiece::drag_to_pos(eng::Vec2i cell) {
    dragged_pos = cell;
    // Each motion remembers its own number. When a second glide raises the counter from 5 to 6,
    // the first one sees the mismatch at its next step and stops writing the position.
    const unsigned serial = ++motion_serial_;
    const eng::Vec2 start = position();
    const eng::Vec2 target = PuzzleGeometry::cell_centre(cell, dim);
    double t = 0.0;
    while (t < 1.0 && dragging && serial == motion_serial_) {
        // At 60 frames a second t grows by 4 / 60, so the glide takes about 15 frames. The clamp
        // makes the last step land exactly on the target.
        t = std::min(1.0, t + GLIDE_RATE * frame_time());
        set_position(eng::interpolate(start, target, StaticScripts::ease_in_out(t)));
        co_await eng::next_frame();
    }
}

PosRotRef PuzzleGamePiece::drag_end() {
    // Returns the live object rather than a copy, which the caller finds equal to the old
    // placement and treats as no move.
    if (!dragging) return current_pos_rot;
    dragging = false;
    set_z_index(highlighted ? Z_TOP : Z_REST);
    eng::Vec2i nearest{0, 0};
    // A negative value means that no cell has been measured yet; it stays so when dim is 0, and
    // the target then keeps the old cell.
    float best = -1.0f;
    for (int x = 0; x < dim; ++x) {
        for (int y = 0; y < dim; ++y) {
            const eng::Vec2 d = position() - PuzzleGeometry::cell_centre({x, y}, dim);
            const float distance = glm::dot(d, d);
            if (best < 0.0f || distance < best) {
                best = distance;
                nearest = {x, y};
            }
        }
    }
    PosRotRef target = current_pos_rot->clone();
    // The reach is a circle that just touches the cell's edges. With size 128 the limit is
    // 16384.25; a piece dropped where four cells meet is at 32768 from each centre and keeps its
    // old cell.
    if (best >= 0.0f && best < size * size + 0.25f) target->v = nearest;
    return target;
}

eng::Task PuzzleGamePiece::spring_back() {
    kill_lift();
    const unsigned serial = ++motion_serial_;
    const eng::Vec2 start = position();
    const eng::Vec2 start_scale = scale();
    const eng::Vec2 target = PuzzleGeometry::cell_centre(current_pos_rot->v, dim);
    double t = 0.0;
    while (t < 1.0 && !dragging && serial == motion_serial_) {
        t = std::min(1.0, t + SPRING_RATE * frame_time());
        const double e = StaticScripts::ease_in_out(t);
        set_position(eng::interpolate(start, target, e));
        set_scale(eng::interpolate(start_scale, eng::Vec2(1.0f), e));
        // A springing piece passes over resting ones but stays under a lifted one.
        set_z_index(highlighted ? Z_TOP : Z_SPRINGING);
        co_await eng::next_frame();
    }
    // Reached when the loop is cut short as well, so animation_completed does not prove that the
    // piece has arrived.
    set_z_index(highlighted ? Z_TOP : Z_REST);
    is_in_correct_position = is_in_correct_position_check();
    animation_completed.emit();
}

eng::Task PuzzleGamePiece::rotate_piece(bool clockwise) {
    if (rotating) co_return;
    if (sounds) sounds->play("swish");
    int& rot = current_pos_rot->rot;
    // Turns count anticlockwise, so clockwise is one less; adding 3 avoids a negative remainder: 0
    // becomes 3, and 3 becomes 2.
    rot = clockwise ? (rot + 3) % 4 : (rot + 1) % 4;
    set_z_index(Z_TOP);
    rotating = true;
    const float from = rotation();
    const auto to = static_cast<float>(
        from + PuzzleGeometry::shorter_way(PuzzleGeometry::displayed_turn(rot) - static_cast<double>(from)));
    auto tween = create_tween();
    tween
        ->tween_property<float>([this] { return rotation(); }, [this](const float& r) { set_rotation(r); },
                                to, TURN_SECONDS)
        .set_trans(eng::Trans::SINE)
        .set_ease(eng::Ease::IN_OUT);
    co_await tween->finished;
    // Sets the exact quarter turn from the starting angle. On screen clockwise is positive, the
    // opposite of rot's direction.
    set_rotation(from + static_cast<float>(clockwise ? eng::PI / 2.0 : -eng::PI / 2.0));
    rotating = false;
    is_in_correct_position = is_in_correct_position_check();
    // A piece still being carried stays on top and reports nothing here; its spring-back does so
    // after the drop.
    if (!dragging) {
        set_z_index(Z_REST);
        animation_completed.emit();
    }
}

// Needed after the turn is set directly, since init does not touch the node's rotation.
void PuzzleGamePiece::update_initial_rotation() {
    set_rotation(PuzzleGeometry::displayed_turn(current_pos_rot->rot));
    is_in_correct_position = is_in_correct_position_check();
}

// Returns the quarter turn k of the picture for which both cell and turn match, or -1 for none.
// Pieces form a solved picture only when they agree on the same k.
int PuzzleGamePiece::is_in_correct_position_check() const {
    if (!current_pos_rot) return -1;
    for (int k = 0; k < 4; ++k) {
        if (correct_pos_rot[k] && current_pos_rot->equals(*correct_pos_rot[k])) return k;
    }
    return -1;
}

eng::Task PuzzleGamePiece::hide_piece() {
    set_highlight(false);
    kill_lift();
    // Ends any running glide or spring-back, which would otherwise keep writing the scale or
    // position during the shrink.
    ++motion_serial_;
    auto tween = create_tween();
    tween->tween_method<float>([this](const float& s) { set_scale(eng::Vec2(s)); }, 1.0f, 0.0f, HIDE_SECONDS)
        .set_trans(eng::Trans::LINEAR);
    co_await tween->finished;
    set_scale(eng::Vec2(0.0f));
    hide();
}

}  // namespace game
