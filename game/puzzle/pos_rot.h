// A cell of the puzzle grid and a turn in quarter turns: the placement of a piece, shared between the
// pieces that exchange it.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace game {

class PosRot {
  public:
    PosRot(int x, int y, int rot) : v(x, y), rot(rot) {}

    // x from 0 (left column), y from 0 (top row).
    eng::Vec2i v;
    // Quarter turns anticlockwise on screen, 0 to 3; 0 is upright.
    int rot;

    std::shared_ptr<PosRot> clone() const { return std::make_shared<PosRot>(v.x, v.y, rot); }
    // Turns are ignored.
    bool same_location(const PosRot& other) const { return v == other.v; }
    bool same_location_vector(eng::Vec2i cell) const { return v == cell; }
    bool equals(const PosRot& other) const { return v == other.v && rot == other.rot; }
};

using PosRotRef = std::shared_ptr<PosRot>;

}  // namespace game
