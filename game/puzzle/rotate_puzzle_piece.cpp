#include "game/puzzle/rotate_puzzle_piece.h"

namespace game {

void RotatePuzzlePiece::_process(double delta) {
    double turn = rotation() + SPEED * delta;
    // Kept within two turns either way; subtracting two whole turns is the same angle.
    if (turn > TAU) turn -= 2.0 * TAU;
    if (turn < -TAU) turn += 2.0 * TAU;
    set_rotation(static_cast<float>(turn));
}

}  // namespace game
