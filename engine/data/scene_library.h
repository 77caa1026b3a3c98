// Finds stored scenes by path: factories registered by code first, then scene files of the content root.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/scene.h"

namespace eng {

class SceneLibrary {
  public:
    // Registers (or replaces) the scene that code builds under `path`, e.g. "scenes/list_item".
    static void register_factory(std::string path, Scene::Factory factory, std::string root_type = "Node");
    static void unregister(std::string_view path);

    // The scene of a path; a file is read once and kept. Null after a message when neither exists.
    static std::shared_ptr<Scene> load(std::string_view path);
    // load(path), then instantiate.
    static std::unique_ptr<Node> instantiate(std::string_view path);
    // Forgets the scene files read so far (factories stay).
    static void clear_cache();
};

}  // namespace eng
