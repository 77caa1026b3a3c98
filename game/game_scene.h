// Builds the game scene "GameScene" with every screen group built so far, the play camera and the overlay
// layer of the flash and the piece counter, and the set-up that runs it with the screen flow.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "game/game_setup.h"

namespace game {

class GameScene {
  public:
    static constexpr int OVERLAY_LAYER = 20;
    static constexpr int CROSSHAIR_LAYER = 5;

    static std::unique_ptr<eng::Node> build();
    // The scene and the jumps between its screens, for setup_game.
    static GameSetup setup(std::shared_ptr<PlatformServices> platform = nullptr);
};

}  // namespace game
