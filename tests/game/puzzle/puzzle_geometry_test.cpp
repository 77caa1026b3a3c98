// The board's arithmetic as tables: correct placements, the cell under a board point, cell centres, grid
// sides of any piece count, and the shorter way between turns.
#include "game/puzzle/puzzle_geometry.h"

#include <gtest/gtest.h>

namespace {

using game::PuzzleGeometry;

// A quarter turn sends cell (x, y) to (y, dim - 1 - x), and each row repeats that step. With dim
// 4, (1, 0) goes to (0, 2), then (2, 3), then (3, 1). The middle cell of an odd grid maps to
// itself, so there rot alone tells the four placements apart.
TEST(PuzzleGeometry, EachRegionHasFourPlacementsOnePerTurnOfThePicture) {
    const struct {
        int dim, x, y;
        eng::Vec2i at[4];
    } cases[] = {
        {2, 0, 0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, {2, 1, 0, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
        {3, 2, 0, {{2, 0}, {0, 0}, {0, 2}, {2, 2}}}, {3, 1, 1, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {4, 1, 0, {{1, 0}, {0, 2}, {2, 3}, {3, 1}}},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message()
                         << "dim " << c.dim << " region " << c.x << "," << c.y << " k " << k);
            const game::PosRot p = PuzzleGeometry::correct_placement(k, c.x, c.y, c.dim);
            EXPECT_EQ(p.v, c.at[k]);
            EXPECT_EQ(p.rot, k);
        }
    }
    // Turning the picture a quarter turn anticlockwise moves the top right region to the top left.
    EXPECT_EQ(PuzzleGeometry::correct_placement(1, 2, 0, 3).v, eng::Vec2i(0, 0));
}

// The expected cell on an axis is floor((p + 512) * dim / 1024). The upper edge lies outside: with
// dim 3, 512 gives cell 3 while -512 would give cell 0. It must be a floor, since truncation would
// turn -512.5 into cell 0 and count it as on the board.
TEST(PuzzleGeometry, TheCellOfABoardPoint) {
    const struct {
        eng::Vec2 point;
        int dim;
        eng::Vec2i cell;
        bool on_board;
    } cases[] = {
        {{-170.0f, 0.0f}, 3, {1, 1}, true},  // floor of 1.00195
        {{-170.7f, 0.0f}, 3, {0, 1}, true},  // floor of 0.99990
        {{511.9f, 0.0f}, 3, {2, 1}, true},  {{-512.5f, 0.0f}, 3, {-1, 1}, false},
        {{512.0f, 0.0f}, 3, {3, 1}, false}, {{-512.0f, -512.0f}, 2, {0, 0}, true},
        {{0.0f, 0.0f}, 2, {1, 1}, true},    {{-0.01f, 600.0f}, 2, {0, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " dim " << c.dim);
        EXPECT_EQ(PuzzleGeometry::cell_of(c.point, c.dim), c.cell);
        EXPECT_EQ(PuzzleGeometry::within(c.cell, c.dim), c.on_board);
    }
}

// size_of is half a cell, 512 / dim, and a centre is -512 + (2 * i + 1) * 512 / dim. Column 3 of
// dim 4 gives -512 + 7 * 128 = 384.
TEST(PuzzleGeometry, CellCentresAndHalfCells) {
    EXPECT_FLOAT_EQ(PuzzleGeometry::size_of(2), 256.0f);
    EXPECT_EQ(PuzzleGeometry::cell_centre({0, 1}, 2), eng::Vec2(-256.0f, 256.0f));
    EXPECT_NEAR(PuzzleGeometry::cell_centre({0, 2}, 3).x, -341.333f, 1e-3);
    EXPECT_NEAR(PuzzleGeometry::cell_centre({0, 2}, 3).y, 341.333f, 1e-3);
    EXPECT_EQ(PuzzleGeometry::cell_centre({1, 2}, 4), eng::Vec2(-128.0f, 128.0f));
    EXPECT_EQ(PuzzleGeometry::cell_centre({3, 0}, 4), eng::Vec2(384.0f, -384.0f));
}

// The side is the whole part of the square root, but at least 2: 63 gives 7, and -3 gives 2.
TEST(PuzzleGeometry, AnyPieceCountGivesASquareGridOfAtLeastTwoBySides) {
    const struct {
        int count, dim;
    } cases[] = {{-3, 2}, {0, 2},  {1, 2},  {4, 2},  {5, 2},  {8, 2},   {9, 3},
                 {15, 3}, {16, 4}, {63, 7}, {64, 8}, {99, 9}, {100, 10}};
    for (const auto& c : cases) EXPECT_EQ(PuzzleGeometry::dim_of(c.count), c.dim) << c.count;
}

TEST(PuzzleGeometry, TurnsOfPiecesAndTheShorterWay) {
    constexpr double Q = eng::PI / 2.0;
    EXPECT_DOUBLE_EQ(PuzzleGeometry::displayed_turn(0), static_cast<float>(4 * Q));
    EXPECT_DOUBLE_EQ(PuzzleGeometry::displayed_turn(3), static_cast<float>(Q));
    // Results lie from -PI up to but not including PI, so both half turns come out as -PI.
    const struct {
        double difference, way;
    } cases[] = {{Q, Q}, {3 * Q, -Q}, {-3 * Q, Q}, {eng::PI, -eng::PI}, {-eng::PI, -eng::PI}, {5 * Q, Q}};
    for (const auto& c : cases)
        EXPECT_NEAR(PuzzleGeometry::shorter_way(c.difference), c.way, 1e-12) << c.difference;
}

}  // namespace
