// The board's arithmetic: grid sides, cell centres, the cell under a board point, the correct placements of
// a region and the turns of pieces and board.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/puzzle/pos_rot.h"

namespace game {

class PuzzleGeometry {
  public:
    // Half the board's side in board units.
    static constexpr float SCREEN_SIZE = 512.0f;
    static constexpr int MIN_DIM = 2;

    // The grid side of a piece count: the whole part of its square root, at least 2.
    static int dim_of(int piece_count);
    // Half a cell's side.
    static float size_of(int dim) { return SCREEN_SIZE / static_cast<float>(dim); }
    static eng::Vec2 cell_centre(eng::Vec2i cell, int dim);
    // The cell under a board point; it may lie off the board.
    static eng::Vec2i cell_of(eng::Vec2 board_point, int dim);
    static bool within(eng::Vec2i cell, int dim) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < dim && cell.y < dim;
    }
    // Where the region (x, y) lies, and how it is turned, when the whole picture is turned k quarter turns
    // anticlockwise.
    static PosRot correct_placement(int k, int x, int y, int dim);
    // The angle that shows a piece of turn `rot`: (4 - rot) quarter turns, in radians.
    static float displayed_turn(int rot);
    // A difference of angles brought into [-π, π): a half turn goes the negative way.
    static double shorter_way(double difference);
};

}  // namespace game
