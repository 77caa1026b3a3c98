/*
 * Answers from one shared state: the user arguments, the feature tags, and optional overrides of
 * the debug flag and the platform name. An override, when set, wins over what was fixed at compile
 * time. The lists are returned by reference to that state, so a later setter changes what a caller
 * still holds.
 */
#include "engine/platform/os.h"

#include <algorithm>

namespace eng {

namespace {

#ifndef PATCHWORK_FEATURES
#define PATCHWORK_FEATURES ""
#endif

std::vector<std::string> build_features() {
    std::vector<std::string> tags;
    std::string_view text = PATCHWORK_FEATURES;
    // "zandrel,pc" gives "zandrel", then removing 8 characters leaves "pc", which has no comma and
    // ends the loop. Empty tags are skipped, so "a,,b" gives two.
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view tag = text.substr(0, comma);
        if (!tag.empty()) tags.emplace_back(tag);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return tags;
}

struct OsState {
    std::vector<std::string> args;
    std::vector<std::string> features = build_features();
    std::optional<bool> debug;
    std::optional<std::string> name;
};

OsState& state() {
    static OsState s;
    return s;
}

}  // namespace

void Os::set_command_line(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    set_user_args(std::move(args));
}

void Os::set_user_args(std::vector<std::string> args) { state().args = std::move(args); }

const std::vector<std::string>& Os::user_args() { return state().args; }

bool Os::has_user_arg(std::string_view arg) {
    const auto& args = state().args;
    return std::find(args.begin(), args.end(), arg) != args.end();
}

std::optional<std::string> Os::user_arg_value(std::string_view flag) {
    const auto& args = state().args;
    auto found = std::find(args.begin(), args.end(), flag);
    // The next argument is returned as it stands, even if it is itself a flag: "--a --b" gives
    // "--b" for "--a".
    if (found == args.end() || found + 1 == args.end()) return std::nullopt;
    return *(found + 1);
}

const std::vector<std::string>& Os::features() { return state().features; }

bool Os::has_feature(std::string_view tag) {
    const auto& tags = state().features;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Os::set_features_override(std::optional<std::vector<std::string>> tags) {
    // An empty list is not the same as nothing: it leaves the game with no tags.
    state().features = tags ? std::move(*tags) : build_features();
}

bool Os::is_debug_build() {
    // Tests whether an override is set, not its value, so an override of false counts too.
    if (state().debug) return *state().debug;
#ifdef PATCHWORK_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

void Os::set_debug_build_override(std::optional<bool> debug) { state().debug = debug; }

std::string Os::name() {
    if (state().name) return *state().name;
#if defined(_WIN32)
    return "Windows";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

void Os::set_name_override(std::optional<std::string> name) { state().name = std::move(name); }

}  // namespace eng
