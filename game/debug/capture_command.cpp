/*
 * Turns one script line into a checked command in stages: split into words, find the command in a
 * table, check the argument count, then convert the arguments by kind. Later stages rely on
 * earlier ones, since the conversions index the arguments without checking how many there are.
 * Problems come back as text in the result's `error`, and a line with an error has kind NONE.
 */
#include "game/debug/capture_command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace game {

namespace {

using Kind = CaptureCommand::Kind;

// The words are views into `line`, so they are valid only as long as its text is; names that
// outlive the call must be copied. Runs of spaces and tabs count as one gap.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks `i` equals `start`, so no empty word is added. The parser relies
        // on this when it reads the first character of the first word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be consumed, so "1.5s" is refused, as is a leading '+', which from_chars
// does not accept. The isfinite test is needed because from_chars does parse "inf" and "nan".
std::optional<double> finite_number(std::string_view word) {
    double value = 0.0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Negative numbers pass; "2.0" fails because parsing stops at the dot, and a value too large for
// int fails through `error`.
std::optional<int> whole_number(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Accepts 1 to 64 ASCII characters. Dots and slashes are refused, so a name can hold neither an
// extension nor a directory part.
bool plain_name(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

// Describes one command; the argument counts leave out the command word itself. An empty usage
// string makes the error message say "no arguments".
struct Shape {
    const char* word;
    Kind kind;
    std::size_t min_args;
    std::size_t max_args;
    const char* usage;
};

// A new command needs a row here and a case in the parser's switch. Each min_args must cover the
// arguments its case reads unconditionally.
constexpr Shape SHAPES[] = {
    {"screenshot_slide_to_position", Kind::SLIDE_TO_POSITION, 2, 2, "X Y"},
    {"screenshot_puzzle_piece_grabbed", Kind::PUZZLE_PIECE_GRABBED, 4, 4, "I DX DY 0|1"},
    {"trailer_scroll_to_next_object", Kind::SCROLL_TO_NEXT_OBJECT, 0, 2, "[PROGRESS [RANDOM]]"},
    {"trailer_find_next_object", Kind::FIND_NEXT_OBJECT, 0, 0, ""},
    {"trailer_zoom", Kind::ZOOM, 1, 1, "DELTA"},
    {"wait", Kind::WAIT, 1, 1, "SECONDS"},
    {"action", Kind::ACTION, 1, 1, "NAME"},
    {"screenshot", Kind::SCREENSHOT, 1, 1, "NAME"},
    {"quit", Kind::QUIT, 0, 0, ""},
};

CaptureCommand failed(std::string message) {
    CaptureCommand command;
    command.error = std::move(message);
    return command;
}

}  // namespace

CaptureCommand parse_capture_command(std::string_view line) {
    std::vector<std::string_view> words = split_words(line);
    // A blank line or comment gives NONE with an empty error, so ok() is true; a bad line also
    // ends as NONE but carries a message.
    if (words.empty() || words.front().front() == '#') return {};

    const Shape* shape = nullptr;
    for (const Shape& s : SHAPES)
        if (words.front() == s.word) shape = &s;
    if (shape == nullptr) return failed(fmt::format("unknown command \"{}\"", words.front()));

    std::vector<std::string_view> args(words.begin() + 1, words.end());
    if (args.size() < shape->min_args || args.size() > shape->max_args)
        return failed(fmt::format("{} takes {}", shape->word, *shape->usage ? shape->usage : "no arguments"));

    CaptureCommand command;
    command.kind = shape->kind;
    // Reads argument i as a finite number; notes the first that is not one.
    auto number = [&](std::size_t i) {
        std::optional<double> value = finite_number(args[i]);
        if (!value && command.error.empty())
            command.error = fmt::format("{}: \"{}\" is not a finite number", shape->word, args[i]);
        // A failed conversion yields 0.0 so that parsing can run on; the noted error cancels the
        // command at the end.
        return value.value_or(0.0);
    };

    switch (shape->kind) {
        case Kind::SLIDE_TO_POSITION:
            command.point = eng::Vec2(static_cast<float>(number(0)), static_cast<float>(number(1)));
            break;
        case Kind::PUZZLE_PIECE_GRABBED: {
            std::optional<int> index = whole_number(args[0]);
            if (!index) return failed(fmt::format("{}: \"{}\" is not a piece index", shape->word, args[0]));
            command.piece_index = *index;
            command.point = eng::Vec2(static_cast<float>(number(1)), static_cast<float>(number(2)));
            // Compared as text, so "01" or "true" is refused. This return replaces a number error
            // noted just above, so only the last argument is then reported.
            if (args[3] != "0" && args[3] != "1")
                return failed(
                    fmt::format("{}: the last argument is 0 or 1, not \"{}\"", shape->word, args[3]));
            command.do_rotate = args[3] == "1";
            break;
        }
        case Kind::SCROLL_TO_NEXT_OBJECT:
            // Omitted arguments keep the struct's defaults, 1.0 for progress and 0.0 for random.
            if (!args.empty()) command.progress = number(0);
            if (args.size() > 1) command.random = number(1);
            break;
        case Kind::ZOOM:
            command.value = number(0);
            break;
        case Kind::WAIT:
            command.value = number(0);
            // "wait 0" is accepted, "wait -1" is not.
            if (command.ok() && command.value < 0.0)
                command.error = "wait takes a number of seconds of 0 or more";
            break;
        case Kind::ACTION:
            // Unlike a screenshot name, an action name is taken unchecked, as any single word.
            command.name = std::string(args[0]);
            break;
        case Kind::SCREENSHOT:
            // The message quotes at most 64 characters of the refused name, so an overlong word
            // cannot flood it.
            if (!plain_name(args[0]))
                return failed(
                    fmt::format("screenshot: \"{}\" is not a plain name (letters, digits, '-', '_')",
                                args[0].substr(0, 64)));
            command.name = std::string(args[0]);
            break;
        // These take no arguments. NONE has no row in the table and is listed so that the switch
        // names every kind.
        case Kind::FIND_NEXT_OBJECT:
        case Kind::QUIT:
        case Kind::NONE:
            break;
    }
    // `number` and the wait check only note an error, leaving the kind set, so it is cleared here.
    // Fields already filled in may keep their values, so callers should look at ok() first.
    if (!command.ok()) command.kind = Kind::NONE;
    return command;
}

}  // namespace game
