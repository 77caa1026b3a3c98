/*
 * Checks a scene description as a whole before a Scene exists, then builds node trees from it on
 * demand. from_json runs check_entry down from the root entry and stores the JSON only when no
 * problem turned up; instantiate calls the factory if there is one, else walks the stored JSON
 * with build. build relies on that check and reads types, names and lists without testing them
 * again. Both walks load instanced scenes through SceneLibrary, which comes back to Scene::parse
 * for a file not read yet.
 */
#include "engine/data/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/data/node_types.h"
#include "engine/data/record_json.h"
#include "engine/data/scene_library.h"

namespace eng {

namespace {

// The root has depth 0, so a node at depth 64 passes and one at 65 is refused. An instanced scene
// file is checked by its own from_json call and counts from 0 again.
constexpr int MAX_DEPTH = 64;

// Under "root", a child named "title" gives "root/title" and an unnamed third child
// "root/children[2]". The entry may still be unchecked here, so a non-object or a name that is not
// a string also falls back to the index.
std::string child_path(const std::string& parent, const Json& entry, std::size_t index) {
    auto name = entry.is_object() ? entry.find("name") : Json::const_iterator();
    std::string part = entry.is_object() && name != entry.end() && name->is_string()
                           ? name->get<std::string>()
                           : fmt::format("children[{}]", index);
    return parent + "/" + part;
}

// Checks one node entry and its children; the first problem becomes `error`.
bool check_entry(const Json& entry, const std::string& node_path, int depth, std::string& error) {
    auto fail = [&](std::string message) {
        error = fmt::format("node {}: {}", node_path, message);
        return false;
    };
    if (depth > MAX_DEPTH) return fail("nodes nested too deep");
    if (!entry.is_object())
        return fail("expected a map describing a node, got " + RecordReader::describe(entry));
    static const std::array<std::string_view, 6> keys = {"type",       "instance", "name",
                                                         "properties", "groups",   "children"};
    // Refusing unknown keys turns a misspelt "propertys" into an error instead of settings that
    // silently do nothing.
    for (const auto& [key, value] : entry.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return fail(fmt::format("unknown key '{}'", key));
    }
    bool has_type = entry.contains("type"), has_instance = entry.contains("instance");
    // The flags are equal when both keys are given or neither is.
    if (has_type == has_instance) return fail("expected exactly one of \"type\" and \"instance\"");

    std::string type;
    if (has_type) {
        if (!entry["type"].is_string()) return fail("expected \"type\" to be a text");
        type = entry["type"].get<std::string>();
        const NodeTypes::Type* found = NodeTypes::find(type);
        // build calls the factory straight away, so a type that is known but has none must be
        // refused here too.
        if (!found || !found->factory) return fail(fmt::format("unknown node type '{}'", type));
    } else {
        if (!entry["instance"].is_string()) return fail("expected \"instance\" to be a scene path");
        // Loading checks the instanced file in turn. It also breaks cycles: if a instances b and b
        // instances a, the second load of a returns null while a is still being read, so b fails
        // and then a.
        auto scene = SceneLibrary::load(entry["instance"].get<std::string>());
        if (!scene)
            return fail(fmt::format("cannot instance the scene '{}'", entry["instance"].get<std::string>()));
        type = scene->root_type();
    }
    if (entry.contains("name") && !entry["name"].is_string()) return fail("expected \"name\" to be a text");
    if (entry.contains("properties")) {
        // Only the names are checked here. A value of the wrong kind shows up in build, when it is
        // applied to a real node.
        const Json& properties = entry["properties"];
        if (!properties.is_object()) return fail("expected \"properties\" to be a map");
        for (const auto& [key, value] : properties.items()) {
            if (!NodeTypes::find_property(type, key))
                return fail(fmt::format("unknown property '{}' of {}", key, type));
        }
    }
    if (entry.contains("groups")) {
        const Json& groups = entry["groups"];
        bool ok = groups.is_array() &&
                  std::all_of(groups.begin(), groups.end(), [](const Json& g) { return g.is_string(); });
        if (!ok) return fail("expected \"groups\" to be a list of texts");
    }
    if (entry.contains("children")) {
        const Json& children = entry["children"];
        if (!children.is_array()) return fail("expected \"children\" to be a list");
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The child's message already holds its full path, so it is passed up unchanged.
            if (!check_entry(children[i], child_path(node_path, children[i], i), depth + 1, error))
                return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Scene> Scene::from_factory(std::string path, Factory factory, std::string root_type) {
    auto scene = std::make_shared<Scene>();
    scene->path_ = std::move(path);
    scene->factory_ = std::move(factory);
    scene->root_type_ = std::move(root_type);
    return scene;
}

std::shared_ptr<Scene> Scene::from_json(const Json& json, std::string path) {
    if (!json.is_object() || !json.contains("scene") || json["scene"] != 1 || !json.contains("root")) {
        logf("{}: expected a scene description {{\"scene\": 1, \"root\": {{...}}}}", path);
        return nullptr;
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "scene" && key != "root") {
            logf("{}: unknown key '{}' in a scene description", path, key);
            return nullptr;
        }
    }
    const Json& root = json["root"];
    // The root has not been checked yet, hence the tests for an object and a string; instantiate
    // can do with contains alone.
    std::string root_path = root.is_object() && root.contains("name") && root["name"].is_string()
                                ? root["name"].get<std::string>()
                                : std::string("root");
    std::string error;
    if (!check_entry(root, root_path, 0, error)) {
        logf("{}: {}", path, error);
        return nullptr;
    }
    auto scene = std::make_shared<Scene>();
    scene->path_ = std::move(path);
    // This is a copy, so the scene does not depend on the caller's JSON, which in parse is a local
    // variable.
    scene->root_ = root;
    // check_entry has just loaded the instanced scene, so this load finds it among the factories
    // or the cached files.
    scene->root_type_ = root.contains("type")
                            ? root["type"].get<std::string>()
                            : SceneLibrary::load(root["instance"].get<std::string>())->root_type();
    return scene;
}

std::shared_ptr<Scene> Scene::parse(std::string_view text, std::string path) {
    Json json;
    if (!RecordJson::parse(text, path, json)) return nullptr;
    return from_json(json, std::move(path));
}

std::unique_ptr<Node> Scene::instantiate() const {
    if (factory_) return factory_();
    std::string root_path = root_.contains("name") ? root_["name"].get<std::string>() : std::string("root");
    return build(root_, root_path, 0);
}

// Returns null as soon as one part fails; the unique_ptr then drops the half-built node, and
// callers further up do the same with theirs.
std::unique_ptr<Node> Scene::build(const Json& entry, const std::string& node_path, int depth) const {
    std::unique_ptr<Node> node;
    std::string type;
    if (entry.contains("type")) {
        type = entry["type"].get<std::string>();
        node = NodeTypes::find(type)->factory();
    } else {
        // Scene files are checked when read, so a scene that instances itself never gets this far.
        auto scene = SceneLibrary::load(entry["instance"].get<std::string>());
        if (!scene) return nullptr;
        type = scene->root_type();
        // The instanced tree arrives complete, so the entry's own name, properties, groups and
        // children are laid over it. A name given here replaces the one the scene gave its root.
        node = scene->instantiate();
    }
    if (!node) return nullptr;
    if (entry.contains("name")) node->set_name(entry["name"].get<std::string>());
    if (entry.contains("properties")) {
        RecordReader reader(fmt::format("{}: node {}", path_, node_path), {}, "property");
        for (const auto& [key, value] : entry["properties"].items()) {
            reader.push_field(key);
            // The lookup is used untested because check_entry refused names this type does not
            // have. pop comes before the test of ok, so it also matches push_field when a value
            // fails.
            bool ok = NodeTypes::find_property(type, key)->apply(*node, value, reader);
            reader.pop();
            if (!ok) {
                log(reader.error());
                return nullptr;
            }
        }
    }
    if (entry.contains("groups")) {
        for (const auto& group : entry["groups"]) node->add_to_group(group.get<std::string>());
    }
    if (entry.contains("children")) {
        const Json& children = entry["children"];
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = build(children[i], child_path(node_path, children[i], i), depth + 1);
            if (!child) return nullptr;
            node->add_child(std::move(child));
        }
    }
    return node;
}

}  // namespace eng
