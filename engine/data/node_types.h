// The node types that stored scenes can name, each with its settable properties and those of its base type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/node_property.h"

namespace eng {

class NodeTypes {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    struct Type {
        std::string name;
        std::string base;  // "" for none; its properties are inherited
        Factory factory;   // null for a type that is only a base
        std::vector<NodeProperty> properties;
    };

    // Registers (or replaces) a type. The engine's own node types are registered before the first look-up.
    static void add(Type type);
    template <class T>
    static void add(std::string name, std::string base, std::vector<NodeProperty> properties) {
        add(Type{std::move(name), std::move(base), [] { return std::make_unique<T>(); },
                 std::move(properties)});
    }
    // A base type that scenes cannot make, only inherit from.
    static void add_base(std::string name, std::string base, std::vector<NodeProperty> properties);

    static const Type* find(std::string_view name);
    // The property of the type or of one of its bases, nearest first; null when none has it.
    static const NodeProperty* find_property(std::string_view type, std::string_view property);
    // Every property name of the type and its bases, the type's own first.
    static std::vector<std::string> property_names(std::string_view type);
};

// Registers Node, CanvasItem, Node2D, CanvasLayer, Sprite and Camera2D; NodeTypes calls it once on first use.
void register_builtin_node_types();

}  // namespace eng
