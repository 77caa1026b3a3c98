// The command-line arguments the game knows, checked before anything starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct ArgumentSpec {
    const char* name;
    const char* value_name;  // null for a flag without a value
    const char* help;
};

// Every argument the game reads, in the order --help lists them.
const std::vector<ArgumentSpec>& known_arguments();

struct ParsedArguments {
    bool show_help = false;
    std::optional<std::string> content_dir;
    // The user arguments the game reads later, with values that were missing dropped.
    std::vector<std::string> user_args;
    // Messages about arguments that were unknown or lacked their value.
    std::vector<std::string> problems;
    bool has_unknown = false;
};

// Reads argv[1..]; never reads past the end, and names every argument it cannot use.
ParsedArguments parse_arguments(const std::vector<std::string>& args);
// The values that only the content can judge, once its folder is known: "--expansion" must name one of
// `expansions`. A message for each value refused.
std::vector<std::string> check_content_arguments(const ParsedArguments& parsed,
                                                 const std::vector<std::string>& expansions);
std::string help_text(const std::string& program);

// A run for trailers and screenshots ("--trailer" or "--screenshot").
bool is_capture_run();

}  // namespace game
