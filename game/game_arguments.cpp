/*
 * Turns the command line into settings, arguments for later and messages, all driven by one table
 * that also produces the help text. parse_arguments comes first and needs no content;
 * check_content_arguments then judges the kept expansion names once the content's own are known.
 * Bad input becomes a message, and the caller decides whether to go on. is_capture_run does not
 * use the parsed result but asks the Os for its user arguments.
 */
#include "game/game_arguments.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/os.h"

namespace game {

const std::vector<ArgumentSpec>& known_arguments() {
    // Built on the first call and unchanged afterwards, so the pointers find_spec returns into it
    // stay valid.
    static const std::vector<ArgumentSpec> specs = {
        {"--help", nullptr, "show this list and quit"},
        {"--content", "DIR", "the content folder (default: 'content' next to the program)"},
        {"--expansion", "ID", "expansion of a newly created save (zandrel or bormish)"},
        {"--lang", "CODE", "interface language, e.g. fr or pt_BR"},
        {"--lei", "INCHES", "the screen's longest edge in inches for the interface scale (6 to 12)"},
        {"--trailer", nullptr,
         "capture run with a fresh temporary save, music silent; reads a capture script from standard input"},
        {"--screenshot", nullptr,
         "capture run with a fresh temporary save; reads a capture script from standard input"},
        {"--main-scene", "NAME",
         "debug builds: start this scene instead of the game (GameScene or PatchworkSplit)"},
    };
    return specs;
}

namespace {
const ArgumentSpec* find_spec(const std::string& name) {
    for (const ArgumentSpec& entry : known_arguments()) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}
// A bare "--" is too short to count, so it is accepted as a value, as is anything with a single
// dash.
bool looks_like_flag(const std::string& s) { return s.size() > 2 && s[0] == '-' && s[1] == '-'; }
}  // namespace

ParsedArguments parse_arguments(const std::vector<std::string>& args) {
    ParsedArguments out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const ArgumentSpec* known = find_spec(arg);
        // A stray value lands here too: "--foo bar" gives two messages, one for each word.
        if (known == nullptr) {
            out.problems.push_back(fmt::format("Unknown argument '{}' (see --help)", arg));
            out.has_unknown = true;
            continue;
        }
        // Reading goes on after --help, so problems further along are still collected.
        if (arg == "--help") {
            out.show_help = true;
            continue;
        }
        if (known->value_name == nullptr) {
            out.user_args.push_back(arg);
            continue;
        }
        // The next word is not consumed: in "--lang --trailer" the first is reported as lacking
        // its value and the second is still read as a flag.
        if (i + 1 >= args.size() || looks_like_flag(args[i + 1])) {
            out.problems.push_back(
                fmt::format("Argument '{}' needs a value ({}); ignored", arg, known->value_name));
            continue;
        }
        const std::string& value = args[++i];
        // Given twice, the later folder replaces the earlier one.
        if (arg == "--content") {
            out.content_dir = value;
        } else {
            // Name and value are stored side by side; check_content_arguments relies on that
            // order.
            out.user_args.push_back(arg);
            out.user_args.push_back(value);
        }
    }
    return out;
}

std::vector<std::string> check_content_arguments(const ParsedArguments& parsed,
                                                 const std::vector<std::string>& expansions) {
    std::vector<std::string> problems;
    const std::vector<std::string>& args = parsed.user_args;
    // The bound leaves room for the value read below. A value cannot pass for "--expansion" here,
    // because parse_arguments refuses values that look like flags.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--expansion") continue;
        const std::string& id = args[++i];
        if (std::find(expansions.begin(), expansions.end(), id) != expansions.end()) continue;
        // A value over 40 bytes is cut to its first 37 plus three dots, which makes 40 again; one
        // of exactly 40 is shown whole.
        problems.push_back(
            fmt::format("Argument '--expansion' names '{}', which the content does not have (it has: "
                        "{}); see --help",
                        id.size() > 40 ? id.substr(0, 37) + "..." : id,
                        expansions.empty() ? "none" : fmt::format("{}", fmt::join(expansions, ", "))));
    }
    return problems;
}

std::string help_text(const std::string& program) {
    std::string text = fmt::format("Usage: {} [arguments]\n\nArguments:\n", program);
    for (const ArgumentSpec& entry : known_arguments()) {
        std::string left = entry.value_name ? fmt::format("{} {}", entry.name, entry.value_name) : entry.name;
        // The left column is padded to 22 characters: "--content DIR" has 13 and gets 9 spaces. A
        // longer entry would not be cut but would push its help text to the right.
        text += fmt::format("  {:<22}{}\n", left, entry.help);
    }
    return text;
}

bool is_capture_run() { return eng::Os::has_user_arg("--trailer") || eng::Os::has_user_arg("--screenshot"); }

}  // namespace game
