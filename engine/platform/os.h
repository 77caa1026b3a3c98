// What the operating system and the build tell the game: user arguments, feature tags, debug flag, platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Os {
  public:
    // Keeps every argument after the program's name as the user arguments.
    static void set_command_line(int argc, const char* const* argv);
    static void set_user_args(std::vector<std::string> args);
    static const std::vector<std::string>& user_args();
    static bool has_user_arg(std::string_view arg);
    // The argument after the first occurrence of `flag`; nothing when the flag is absent or last.
    static std::optional<std::string> user_arg_value(std::string_view flag);

    // Build feature tags, from PATCHWORK_FEATURES ("zandrel,pc").
    static const std::vector<std::string>& features();
    static bool has_feature(std::string_view tag);
    // Tests set the tags; nothing (std::nullopt) restores the build's own.
    static void set_features_override(std::optional<std::vector<std::string>> tags);

    // True in a Debug build.
    static bool is_debug_build();
    static void set_debug_build_override(std::optional<bool> debug);

    // "Linux", "Windows", "macOS", "Android" or "iOS".
    static std::string name();
    static void set_name_override(std::optional<std::string> name);
};

}  // namespace eng
