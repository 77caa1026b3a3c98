// A part of the play that follows the flow controller's game_active signal.
#pragma once

namespace game {

class GameActiveListener {
  public:
    virtual ~GameActiveListener() = default;
    virtual void _on_game_active(bool active) = 0;
};

}  // namespace game
