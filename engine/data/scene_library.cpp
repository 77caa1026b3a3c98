/*
 * Keeps scenes by path in two maps that live as long as the program, one for registered factories
 * and one for files already read. load looks in the factories, then in the read files, and only
 * then parses the file. Parsing calls load again for instanced scenes, so load must cope with
 * being entered while an outer call is still at work.
 */
#include "engine/data/scene_library.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"

namespace eng {

namespace {

// Built on first use, so it is ready even for registrations made during static initialisation.
// std::less<> lets find take a string_view without making a string.
std::map<std::string, std::shared_ptr<Scene>, std::less<>>& factories() {
    static std::map<std::string, std::shared_ptr<Scene>, std::less<>> map;
    return map;
}

std::map<std::string, std::shared_ptr<Scene>, std::less<>>& files() {
    static std::map<std::string, std::shared_ptr<Scene>, std::less<>> map;
    return map;
}

// Scene files being read right now: meeting one again means a scene instances itself.
std::set<std::string, std::less<>>& reading() {
    static std::set<std::string, std::less<>> set;
    return set;
}

}  // namespace

void SceneLibrary::register_factory(std::string path, Scene::Factory factory, std::string root_type) {
    auto scene = Scene::from_factory(path, std::move(factory), std::move(root_type));
    // A factory hides a scene file of the same path until it is unregistered.
    factories().insert_or_assign(std::move(path), std::move(scene));
}

void SceneLibrary::unregister(std::string_view path) {
    auto found = factories().find(path);
    if (found != factories().end()) factories().erase(found);
}

std::shared_ptr<Scene> SceneLibrary::load(std::string_view path) {
    if (auto found = factories().find(path); found != factories().end()) return found->second;
    if (auto found = files().find(path); found != files().end()) return found->second;
    if (reading().count(path)) {
        logf("{}: the scene instances itself", path);
        return nullptr;
    }
    std::ifstream in(content_file(path), std::ios::binary);
    if (!in) {
        logf("{}: no such scene (neither a registered one nor a scene file)", path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string key(path);
    reading().insert(key);
    auto scene = Scene::parse(text.str(), key);
    reading().erase(key);
    // A failed file is not kept, so the next load reads it again.
    if (scene) files()[key] = scene;
    return scene;
}

std::unique_ptr<Node> SceneLibrary::instantiate(std::string_view path) {
    auto scene = load(path);
    return scene ? scene->instantiate() : nullptr;
}

void SceneLibrary::clear_cache() { files().clear(); }

}  // namespace eng
