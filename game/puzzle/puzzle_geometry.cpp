/*
 * Converts between piece counts, grid cells, board points and quarter turns for a square board
 * centred on the origin, reaching 512 units each way. The functions share no state. dim_of
 * supplies the side that the cell functions take as dim, which must not be zero because cell sizes
 * divide by it.
 */
#include "game/puzzle/puzzle_geometry.h"

#include <algorithm>
#include <cmath>

namespace game {

int PuzzleGeometry::dim_of(int piece_count) {
    // Zero and negative counts leave here too, before the square root is taken.
    if (piece_count < MIN_DIM * MIN_DIM) return MIN_DIM;
    auto dim = static_cast<int>(std::sqrt(static_cast<double>(piece_count)));
    // sqrt may land a hair under a whole root.
    while ((dim + 1) * (dim + 1) <= piece_count) ++dim;
    while (dim * dim > piece_count) --dim;
    return std::max(dim, MIN_DIM);
}

// With dim 4 the half cell is 128, so indices 0 to 3 give -384, -128, 128 and 384.
eng::Vec2 PuzzleGeometry::cell_centre(eng::Vec2i cell, int dim) {
    const float size = size_of(dim);
    const auto centre = [&](int i) { return static_cast<float>(2 * i - (dim - 1)) * size; };
    return {centre(cell.x), centre(cell.y)};
}

// floor rather than truncation makes a point just left of the board give -1, not 0; a point at
// exactly 512 gives dim, one past the last cell.
eng::Vec2i PuzzleGeometry::cell_of(eng::Vec2 board_point, int dim) {
    const auto column = [&](float p) {
        return static_cast<int>(
            std::floor((static_cast<double>(p) + SCREEN_SIZE) * dim / (2.0 * SCREEN_SIZE)));
    };
    return {column(board_point.x), column(board_point.y)};
}

// The mask accepts a k of any size or sign, so -1 acts as 3. With dim 3 and k = 1, region (0, 1)
// goes to (1, 2).
PosRot PuzzleGeometry::correct_placement(int k, int x, int y, int dim) {
    switch (k & 3) {
        case 1:
            return {y, dim - 1 - x, 1};
        case 2:
            return {dim - 1 - x, dim - 1 - y, 2};
        case 3:
            return {dim - 1 - y, x, 3};
        default:
            return {x, y, 0};
    }
}

float PuzzleGeometry::displayed_turn(int rot) { return static_cast<float>((4 - rot) * eng::PI / 2.0); }

double PuzzleGeometry::shorter_way(double difference) {
    while (difference >= eng::PI) difference -= eng::TAU;
    while (difference < -eng::PI) difference += eng::TAU;
    return difference;
}

}  // namespace game
