// Builds the running game: the engine services it reads at start, the singleton services in their start
// order, and the game scene beside them.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "game/flow/flow_jumps.h"
#include "game/services/platform_services.h"

namespace game {

struct GameSetup {
    // The cloud store, Game Center and Steam; the engine's when null.
    std::shared_ptr<PlatformServices> platform;
    // The screen groups; an empty "GameScene" when null.
    std::unique_ptr<eng::Node> game_scene;
    // The screen transitions.
    std::unique_ptr<FlowJumps> jumps;
};

// Adds the services and the game scene to the tree under one node, named "Game", and returns it. All of them
// enter the tree together, so every service exists before any initialises, and they initialise in order:
// FlowController before SaveData (the load reads the unlock orders), the label backdrop after SaveData, then
// the game scene's groups, which read the loaded save.
eng::Node* setup_game(eng::SceneTree& tree, GameSetup setup = {});

}  // namespace game
