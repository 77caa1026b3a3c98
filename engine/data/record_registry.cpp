/*
 * Keeps one map from type name to factory, which add fills and create looks up to make a new
 * record on each call.
 */
#include "engine/data/record_registry.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, RecordRegistry::Factory, std::less<>>& factories() {
    // Built on first use, so types may be registered during static initialisation. The transparent
    // std::less<> lets a string_view be looked up without making a string.
    static std::map<std::string, RecordRegistry::Factory, std::less<>> map;
    return map;
}
}  // namespace

void RecordRegistry::add(std::string_view type, Factory factory) {
    factories()[std::string(type)] = std::move(factory);
}

bool RecordRegistry::has(std::string_view type) { return factories().find(type) != factories().end(); }

std::shared_ptr<Record> RecordRegistry::create(std::string_view type) {
    auto found = factories().find(type);
    return found == factories().end() ? nullptr : found->second();
}

std::vector<std::string> RecordRegistry::types() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories()) names.push_back(name);
    return names;
}

}  // namespace eng
