/*
 * Loads a JSON record and copies its fields into the caller's variables. read() checks in steps
 * that the file opens, parses, holds an object and has the right "type", and stops at the first
 * failure. The field readers then work on the returned object: an absent field is passed over in
 * silence, so the caller's variable serves as the default. No state is kept between calls.
 */
#include "engine/ui/record_fields.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng::record_fields {

namespace {
// Builds the document like the library's own parser, but keeps where the text went wrong instead of throwing.
struct ErrorCatcher : nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    // The false turns off the base parser's own throwing on a parse error.
    explicit ErrorCatcher(nlohmann::json& root) : json_sax_dom_parser(root, false) {}
    // Hides the base's function of the same name: sax_parse() is a template over the handler's
    // type, so it reaches this one without a virtual call. Returning false ends the parse.
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& error) {
        failed = true;
        position = at;
        message = token.empty() ? std::string("unexpected end") : "unexpected '" + token + "'";
        (void)error;
        return false;
    }
    bool failed = false;
    std::size_t position = 0;
    std::string message;
};
}  // namespace

std::optional<nlohmann::json> read(const std::filesystem::path& file, std::string_view label,
                                   std::string_view type) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logf("{}: cannot read the file {}", label, file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    nlohmann::json object;
    ErrorCatcher catcher(object);
    nlohmann::json::sax_parse(all, &catcher);
    if (catcher.failed) {
        int line = 1 + static_cast<int>(std::count(
                           all.begin(), all.begin() + std::min(catcher.position, all.size()), '\n'));
        logf("{}: {} line {}: not valid JSON ({})", label, file.string(), line, catcher.message);
        return std::nullopt;
    }
    if (!object.is_object()) {
        logf("{}: {} holds no record object", label, file.string());
        return std::nullopt;
    }
    auto found = object.find("type");
    // The string test must come before get<std::string>(), which throws on any other kind of
    // value. An empty `type` accepts every name, but the field must still be present.
    if (found == object.end() || !found->is_string() ||
        (!type.empty() && found->get<std::string>() != type)) {
        logf("{}: {} should hold a record of type \"{}\", found {}", label, file.string(),
             type.empty() ? std::string_view("any") : type,
             found == object.end() ? std::string("no type") : found->dump());
        return std::nullopt;
    }
    return object;
}

std::optional<Color> parse_color(std::string_view text) {
    // The length is tested first, so text[0] exists even for empty input.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up by four bits: "FF" gives 15, then 15 * 16 + 15 =
        // 255. Eight digits fill 32 bits.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (text.size() == 7) {
        // A colour without alpha becomes opaque: "#FF8000" gives 0xFF8000, then 0xFF8000FF.
        value = (value << 8) | 0xFF;
    }
    return Color::hex(value);
}

namespace {
void wrong(std::string_view label, const char* field, const char* expected, const nlohmann::json& got) {
    logf("{}: field '{}' should be {}, got {}", label, field, expected, got.dump());
}
}  // namespace

void read_color(const nlohmann::json& object, std::string_view label, const char* field, Color& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    // A value that is no string and a string that is no colour both end as nullopt, and so in the
    // same message.
    std::optional<Color> c = it->is_string() ? parse_color(it->get<std::string>()) : std::nullopt;
    if (!c) {
        wrong(label, field, "a colour \"#RRGGBBAA\"", *it);
        return;
    }
    out = *c;
}

void read_float(const nlohmann::json& object, std::string_view label, const char* field, float& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    // Whole numbers pass too: 4 and 4.5 are both accepted.
    if (!it->is_number()) {
        wrong(label, field, "a number", *it);
        return;
    }
    out = it->get<float>();
}

void read_int(const nlohmann::json& object, std::string_view label, const char* field, int& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    // The parser keeps 3 and 3.0 apart: 3.0 is stored as floating point and refused here, not cut
    // to 3.
    if (!it->is_number_integer()) {
        wrong(label, field, "a whole number", *it);
        return;
    }
    out = it->get<int>();
}

void read_bool(const nlohmann::json& object, std::string_view label, const char* field, bool& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    if (!it->is_boolean()) {
        wrong(label, field, "true or false", *it);
        return;
    }
    out = it->get<bool>();
}

void read_string(const nlohmann::json& object, std::string_view label, const char* field, std::string& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    if (!it->is_string()) {
        wrong(label, field, "a text", *it);
        return;
    }
    out = it->get<std::string>();
}

namespace {
// Does the work of read_sides() and read_corners(), which differ only in the wording of
// `expected`. `out` must have room for four floats.
void read_four(const nlohmann::json& object, std::string_view label, const char* field, float out[4],
               const std::string& expected) {
    auto it = object.find(field);
    if (it == object.end()) {
        return;
    }
    if (it->is_number()) {
        for (int i = 0; i < 4; ++i) {
            out[i] = it->get<float>();
        }
        return;
    }
    // The whole list is checked before anything is written, so [1, 2, "x", 4] leaves all four
    // values untouched and not just the last two.
    if (!it->is_array() || it->size() != 4 ||
        !std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        wrong(label, field, expected.c_str(), *it);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        out[i] = (*it)[i].get<float>();
    }
}

}  // namespace

void read_sides(const nlohmann::json& object, std::string_view label, const char* field, float out[4]) {
    read_four(object, label, field, out, "a number or a list of four numbers [left, top, right, bottom]");
}

void read_corners(const nlohmann::json& object, std::string_view label, const char* field, float out[4]) {
    read_four(object, label, field, out,
              "a number or a list of four numbers [top_left, top_right, bottom_right, bottom_left]");
}

}  // namespace eng::record_fields
