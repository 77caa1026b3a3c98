// A stored scene: a description read from a scene file or a factory registered by code, instanced alike.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/data/json.h"

namespace eng {

class Scene {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    // A scene that code builds; `root_type` names the node type whose properties an instancing scene may set.
    static std::shared_ptr<Scene> from_factory(std::string path, Factory factory,
                                               std::string root_type = "Node");
    // Checks the description's structure, node types and property names; null after a message naming the
    // file and the node.
    static std::shared_ptr<Scene> from_json(const Json& json, std::string path);
    static std::shared_ptr<Scene> parse(std::string_view text, std::string path);

    const std::string& path() const { return path_; }
    // The node type of the scene's root.
    const std::string& root_type() const { return root_type_; }

    // A new node tree, not in any scene tree yet; null (logged) when a value cannot be applied.
    std::unique_ptr<Node> instantiate() const;
    template <class T>
    std::unique_ptr<T> instantiate_as() const {
        std::unique_ptr<Node> node = instantiate();
        if (node && !dynamic_cast<T*>(node.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }

  private:
    std::unique_ptr<Node> build(const Json& entry, const std::string& node_path, int depth) const;

    std::string path_;
    std::string root_type_;
    Factory factory_;
    Json root_;
};

}  // namespace eng
