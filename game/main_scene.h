// The scene the program starts: the whole game, or in debug builds one part of it on its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace game {

// Every scene that can run as the main scene.
const std::vector<std::string>& main_scene_names();
// The project's main scene, or in a debug build the one "--main-scene" names.
std::string main_scene_name();
// Builds the named scene into the tree; false, with a line naming the known scenes, for another name.
bool start_main_scene(eng::SceneTree& tree, const std::string& name);

}  // namespace game
