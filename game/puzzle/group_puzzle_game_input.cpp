// The puzzle group's input: touches, mouse, keys and controller buttons pick, drag, carry, drop, swap and
// turn pieces.
#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/puzzle_geometry.h"

namespace game {

namespace {

struct Direction {
    const char* action;
    eng::Vec2i step;
};
// Screen rows count downwards, so up is -1 in y, matching PosRot, whose row 0 is the top one.
constexpr Direction DIRECTIONS[] = {
    {"ui_up", {0, -1}}, {"ui_down", {0, 1}}, {"ui_left", {-1, 0}}, {"ui_right", {1, 0}}};

}  // namespace

// The branches are tried in order and the first match consumes the event. Touches come first and
// are consumed even when they land off the board. A screen drag with no current piece does not
// match its branch and falls through to the action tests; an event that matches nothing stays
// unhandled for others.
void GroupPuzzleGameController::_unhandled_input(eng::InputEvent& event) {
    if (!is_visible() || puzzle_solved || !playing) return;
    const eng::InputMap& input = eng::InputMap::global();
    bool handled = true;
    if (event.as<eng::InputEventScreenTouch>()) {
        handle_touch(event);
    } else if (event.as<eng::InputEventMouseButton>() &&
               input.event_is_action_pressed(event, "rotate_clockwise")) {
        _on_pressed_rotate_clockwise();
    } else if (auto* drag = event.as<eng::InputEventScreenDrag>(); drag && current_puzzle_piece) {
        // The offset is how far the first finger has moved since its press, so the piece does not
        // jump to centre itself under the finger: pressed at (100, 50) and now at (130, 50) gives
        // (30, 0). Drags of other fingers are consumed without effect.
        if (drag->index == 0) current_puzzle_piece->drag(board_point(drag->position) - drag_origin);
    } else if (input.event_is_action_pressed(event, "rotate_clockwise") ||
               input.event_is_action_pressed(event, "zoom_in_step")) {
        _on_pressed_rotate_clockwise();
    } else if (input.event_is_action_pressed(event, "rotate_anticlockwise") ||
               input.event_is_action_pressed(event, "zoom_out_step")) {
        _on_pressed_rotate_anticlockwise();
    } else {
        handled = false;
        for (const Direction& d : DIRECTIONS) {
            // Both tests must hold, so an event for an action that was not freshly pressed moves
            // nothing.
            if (input.event_is_action_pressed(event, d.action) && input.is_action_just_pressed(d.action)) {
                _directional_select(d.step);
                handled = true;
                break;
            }
        }
        if (!handled && input.event_is_action_pressed(event, "ui_accept")) {
            _pickup_or_drop_piece();
            handled = true;
        }
    }
    if (handled) event.handled = true;
}

bool GroupPuzzleGameController::handle_touch(eng::InputEvent& event) {
    const auto& touch = *event.as<eng::InputEventScreenTouch>();
    if (touch.index == 0 && touch.pressed) {
        // A piece the controller still carries is put down first, so that none stays lifted for good.
        if (current_puzzle_piece && current_puzzle_piece->dragging) {
            moved_any_pieces = true;
            exchange();
        }
        const eng::Vec2 point = board_point(touch.position);
        const eng::Vec2i cell = PuzzleGeometry::cell_of(point, dim);
        // A press off the board leaves the highlight and the current piece as they were.
        if (!PuzzleGeometry::within(cell, dim)) return true;
        // The loop runs on after a hit, because the other pieces still have to lose their
        // highlight. At most one piece lies on a cell, so at most one is lifted.
        for (PuzzleGamePiece* piece : puzzle_game_pieces) {
            if (piece->start_drag(cell)) {
                // This is the controller's own origin, the point of the press; the piece keeps a
                // separate one at its cell's centre.
                drag_origin = point;
                if (piece != current_puzzle_piece) {
                    current_puzzle_piece = piece;
                    sounds().play("button_hover");
                }
                piece->set_highlight(true);
            } else {
                piece->set_highlight(false);
            }
        }
    } else if (touch.index == 0 && !touch.pressed) {
        // A release counts as a move only when the piece changed cells. Without a lifted piece,
        // drag_end returns the current placement itself, so nothing is exchanged.
        if (current_puzzle_piece && exchange()) moved_any_pieces = true;
    } else if (touch.index == 1 && touch.pressed) {
        _on_pressed_rotate_clockwise();
    }
    return true;
}

// Puts the current piece down and swaps cells with the occupant of the target, if there is one.
// Dropped from (0, 0) on (2, 1), the piece takes (2, 1) and the other gets (0, 0); both keep their
// own turns. Returns false when there is no piece or it lands on its own cell.
bool GroupPuzzleGameController::exchange() {
    PuzzleGamePiece* piece = current_puzzle_piece;
    if (piece == nullptr) return false;
    const PosRotRef old_placement = piece->current_pos_rot;
    const PosRotRef target = piece->drag_end();
    if (target->same_location(*old_placement)) {
        piece->spring_back();
        return false;
    }
    sounds().play("slow_swish");
    // The occupant has to be found before any cell is written, since afterwards two pieces would
    // briefly claim the same one.
    PuzzleGamePiece* other = piece_on(target->v);
    // Copied by value: old_placement points at the very object that is overwritten two steps
    // below.
    const eng::Vec2i old_cell = old_placement->v;
    if (other) other->current_pos_rot->v = old_cell;
    piece->current_pos_rot->v = target->v;
    // The springs start only after both cells are written, because spring_back takes its
    // destination from current_pos_rot.
    if (other) other->spring_back();
    piece->spring_back();
    return true;
}

void GroupPuzzleGameController::_on_pressed_rotate_clockwise() {
    if (current_puzzle_piece) current_puzzle_piece->rotate_piece(true);
}

void GroupPuzzleGameController::_on_pressed_rotate_anticlockwise() {
    if (current_puzzle_piece) current_puzzle_piece->rotate_piece(false);
}

void GroupPuzzleGameController::_directional_select(eng::Vec2i step) {
    if (current_puzzle_piece && current_puzzle_piece->dragging) {
        // Steps count from dragged_pos, since current_pos_rot stays at the pick-up cell until the
        // drop. On a 4 by 4 board, a piece lifted at (1, 1) goes right to (2, 1) and (3, 1); a
        // further step to (4, 1) is ignored.
        const eng::Vec2i target = current_puzzle_piece->dragged_pos + step;
        if (PuzzleGeometry::within(target, dim)) current_puzzle_piece->drag_to_pos(target);
        return;
    }
    // The selection is read back from the highlights, and the first highlighted piece wins.
    PuzzleGamePiece* selection = nullptr;
    for (PuzzleGamePiece* piece : puzzle_game_pieces) {
        if (!piece->highlighted) continue;
        if (selection == nullptr) {
            selection = piece;
            current_puzzle_piece = piece;
        } else {
            eng::log("More than one puzzle piece is highlighted");
        }
    }
    if (selection == nullptr) {
        sounds().play("button_hover");
        // With nothing highlighted, the first press only shows a selection on the home cell; its
        // direction is not applied.
        if (PuzzleGamePiece* home = piece_on(pos_rot_home->v)) {
            home->set_highlight(true);
            current_puzzle_piece = home;
        }
        return;
    }
    const eng::Vec2i target = selection->current_pos_rot->v + step;
    if (!PuzzleGeometry::within(target, dim)) return;
    sounds().play("button_hover");
    PuzzleGamePiece* next = piece_on(target);
    current_puzzle_piece = next;
    for (PuzzleGamePiece* piece : puzzle_game_pieces) piece->set_highlight(piece == next);
}

void GroupPuzzleGameController::_pickup_or_drop_piece() {
    PuzzleGamePiece* piece = current_puzzle_piece;
    if (piece == nullptr) return;
    if (!piece->dragging) {
        // Passing the piece's own cell makes the lift's cell test succeed. The next press takes
        // the other path and drops it.
        piece->start_drag(piece->current_pos_rot->v);
        return;
    }
    moved_any_pieces = true;
    exchange();
}

}  // namespace game
