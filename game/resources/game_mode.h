// The mode of a play: regular, or a speed play against the clock.
#pragma once

namespace game {

enum class GameMode { REGULAR = 0, SPEED = 1 };

}  // namespace game
