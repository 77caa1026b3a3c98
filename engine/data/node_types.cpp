#include "engine/data/node_types.h"

#include <map>

namespace eng {

namespace {

std::map<std::string, NodeTypes::Type, std::less<>>& types() {
    static std::map<std::string, NodeTypes::Type, std::less<>> map;
    static bool builtins = false;
    if (!builtins) {
        builtins = true;
        register_builtin_node_types();
    }
    return map;
}

}  // namespace

void NodeTypes::add(Type type) {
    auto& map = types();
    std::string name = type.name;
    map.insert_or_assign(std::move(name), std::move(type));
}

void NodeTypes::add_base(std::string name, std::string base, std::vector<NodeProperty> properties) {
    add(Type{std::move(name), std::move(base), nullptr, std::move(properties)});
}

const NodeTypes::Type* NodeTypes::find(std::string_view name) {
    auto& map = types();
    auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

const NodeProperty* NodeTypes::find_property(std::string_view type, std::string_view property) {
    // The depth bound guards against a registration that makes a type its own base.
    for (int depth = 0; depth < 32; ++depth) {
        const Type* t = find(type);
        if (!t) return nullptr;
        for (const auto& p : t->properties) {
            if (p.name() == property) return &p;
        }
        type = t->base;
    }
    return nullptr;
}

std::vector<std::string> NodeTypes::property_names(std::string_view type) {
    std::vector<std::string> names;
    for (int depth = 0; depth < 32; ++depth) {
        const Type* t = find(type);
        if (!t) break;
        for (const auto& p : t->properties) names.push_back(p.name());
        type = t->base;
    }
    return names;
}

}  // namespace eng
