/*
 * Reads text tables of named constants and serves them by name with checks on their kind.
 * ContentTable::load reads the file and passes its text to parse, where a TableParser walks it
 * once and fills constants_ in file order. The parser's methods share one position and one line
 * counter, and return false as soon as something is wrong. A table with an error is logged and
 * dropped whole, so callers get a complete table or null. After that the getters search constants_
 * by name, and the typed ones log a missing name or a wrong kind.
 */
#include "engine/data/content_table.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"

namespace eng {

namespace {

// Recursive descent over the table text; the first error stops the parse.
class TableParser {
  public:
    // Both arguments are kept as views, so the text and the source name must outlive the parser.
    // Parsed names and values are copies.
    TableParser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    // After the header each entry reads name, optional ': type', '=' and value, as in 'speed: real
    // = 3'. Name, type and '=' share a line, but the value may start on a later one. There is no
    // comment syntax: any other text where a name is due is an error.
    bool parse(std::vector<ContentTable::Constant>& out) {
        skip_blank_lines();
        std::string_view header = rest_of_line();
        // Only the end of the header is trimmed, which also accepts Windows line ends; a space
        // before 'table 1' is refused.
        while (!header.empty() && (header.back() == ' ' || header.back() == '\t' || header.back() == '\r')) {
            header.remove_suffix(1);
        }
        if (header != "table 1") return error("the header line 'table 1'");
        // Moves by the untrimmed length and stops before the newline, so that skip_space consumes
        // and counts it.
        pos_ += rest_of_line().size();
        while (true) {
            skip_space(true);
            if (at_end()) return true;
            ContentTable::Constant constant;
            // Taken at the name, because a list or map value can end many lines further down.
            constant.line = line_;
            if (!parse_name(constant.name)) return false;
            for (const auto& other : out) {
                if (other.name == constant.name) {
                    return fail(
                        fmt::format("{} is declared twice (first on line {})", constant.name, other.line));
                }
            }
            skip_space(false);
            if (peek() == ':') {
                ++pos_;
                skip_space(false);
                if (!parse_name(constant.type)) return false;
                if (constant.type != "list" && constant.type != "real" && constant.type != "int") {
                    return fail(
                        fmt::format("expected the type list, real or int, found '{}'", constant.type));
                }
                skip_space(false);
            }
            if (peek() != '=') return error("'=' after the name");
            ++pos_;
            skip_space(true);
            if (!parse_value(constant.value)) return false;
            if (!check_type(constant)) return false;
            skip_space(false);
            // One constant per line: 'a = 1 b = 2' fails at 'b'.
            if (!at_end() && peek() != '\n' && peek() != '\r')
                return error("the end of the line after the value");
            out.push_back(std::move(constant));
        }
    }

    const std::string& message() const { return message_; }

  private:
    bool at_end() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches none of the characters the parser looks for, so callers can
    // compare without testing at_end() first.
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    std::string_view rest_of_line() const {
        auto end = text_.find('\n', pos_);
        return text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    }

    // With newlines false it stops at the line end, which is how callers keep parts of an entry on
    // one line. Each consumed newline must also raise line_, or later messages name the wrong
    // line.
    void skip_space(bool newlines) {
        while (!at_end()) {
            char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '\n' && newlines) {
                ++pos_;
                ++line_;
            } else {
                break;
            }
        }
    }
    void skip_blank_lines() {
        while (true) {
            std::size_t start = pos_;
            skip_space(false);
            if (peek() != '\n') {
                // Goes back to the start of the first line that has content, so its indentation
                // remains for the header check.
                pos_ = start;
                return;
            }
            ++pos_;
            ++line_;
        }
    }

    // Keeps the first message only, and returns false so that callers can write 'return
    // fail(...)'.
    bool fail(std::string message) {
        if (message_.empty()) message_ = fmt::format("{}:{}: {}", source_, line_, message);
        return false;
    }
    // Describes what stands at pos_, so call it before moving past the offending text. For 'speed
    // 5' the message ends in "expected '=' after the name, found '5'".
    bool error(std::string_view expected) {
        std::string found;
        if (at_end()) {
            found = "the end of the file";
        } else if (peek() == '\n' || peek() == '\r') {
            found = "the end of the line";
        } else {
            std::string_view near = rest_of_line().substr(0, 12);
            found = fmt::format("'{}'", near);
        }
        return fail(fmt::format("expected {}, found {}", expected, found));
    }

    // ASCII only, and a digit may not come first: 'wave2' is a name, '2wave' is not.
    static bool name_char(char c, bool first) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
               (!first && c >= '0' && c <= '9');
    }
    bool parse_name(std::string& out) {
        std::size_t start = pos_;
        while (!at_end() && name_char(text_[pos_], pos_ == start)) ++pos_;
        if (pos_ == start) return error("a name");
        out.assign(text_.substr(start, pos_ - start));
        return true;
    }

    // 'real' accepts a whole number, which stays stored as an integer, while 'int' refuses 3.0. A
    // constant without a type passes with any value.
    bool check_type(const ContentTable::Constant& constant) {
        const Json& v = constant.value;
        bool ok = constant.type.empty() || (constant.type == "list" && v.is_array()) ||
                  (constant.type == "real" && v.is_number()) ||
                  (constant.type == "int" && v.is_number_integer());
        if (ok) return true;
        // Written directly instead of through fail(), because line_ may already be at the end of a
        // value that spans lines.
        message_ = fmt::format("{}:{}: {} is declared {} but its value is not one", source_, constant.line,
                               constant.name, constant.type == "int" ? "an int" : "a " + constant.type);
        return false;
    }

    // The first character alone picks the kind of value. A number must start with a digit or '-',
    // so '.5' is refused. Lists and maps come back here for their items.
    bool parse_value(Json& out) {
        switch (peek()) {
            case '"':
                return parse_text(out);
            case '[':
                return parse_list(out);
            case '{':
                return parse_map(out);
            case 't':
                return parse_word("true", true, out);
            case 'f':
                return parse_word("false", false, out);
            case 'n':
                return parse_word("null", nullptr, out);
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parse_number(out);
                return error("a value (a text, number, list, map, true, false or null)");
        }
    }

    template <class V>
    bool parse_word(std::string_view word, V value, Json& out) {
        // Compares only the word's own length; in 'truex' the 'x' is left over and the caller
        // refuses it.
        if (text_.substr(pos_, word.size()) != word) return error("a value");
        pos_ += word.size();
        out = value;
        return true;
    }

    // Texts have no escapes: everything up to the next quote, on the same line, is the text.
    bool parse_text(std::string& out) {
        // Steps over the opening quote, which the caller has already seen. A backslash is an
        // ordinary character and stays in the text.
        std::size_t start = ++pos_;
        while (!at_end() && text_[pos_] != '"' && text_[pos_] != '\n') ++pos_;
        if (peek() != '"') return error("'\"' closing the text");
        out.assign(text_.substr(start, pos_ - start));
        ++pos_;
        return true;
    }
    bool parse_text(Json& out) {
        std::string text;
        if (!parse_text(text)) return false;
        out = std::move(text);
        return true;
    }

    // Collects characters loosely and lets from_chars judge them: it must consume the whole span.
    // '1.5-2' is collected whole and then refused, because the conversion stops after 1.5.
    bool parse_number(Json& out) {
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        bool real = false;
        while (!at_end()) {
            char c = text_[pos_];
            if (c >= '0' && c <= '9') {
                // A sign inside the number counts only after a '.' or an exponent letter, which
                // lets '1e-3' through.
                ++pos_;
            } else if (c == '.' || c == 'e' || c == 'E' || ((c == '+' || c == '-') && real)) {
                real = true;
                ++pos_;
            } else {
                break;
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (real) {
            double value = 0;
            auto [end, err] = std::from_chars(first, last, value);
            if (err != std::errc() || end != last) return fail_number(start);
            out = value;
        } else {
            // A '.' or an exponent makes a number real, so '1e3' does not satisfy 'int'. A whole
            // number beyond 64 bits is an error and does not turn into a real.
            std::int64_t value = 0;
            auto [end, err] = std::from_chars(first, last, value);
            if (err != std::errc() || end != last) return fail_number(start);
            out = value;
        }
        return true;
    }
    bool fail_number(std::size_t start) {
        return fail(fmt::format("expected a number, found '{}'", text_.substr(start, pos_ - start)));
    }

    // A comma may follow the last item.
    bool parse_list(Json& out) {
        ++pos_;
        // Replaces whatever out held, and makes '[]' a valid empty list. Line breaks are allowed
        // between items.
        out = Json::array();
        while (true) {
            skip_space(true);
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            // Built in place: a moved JSON temporary costs a destroy pass of its own.
            out.push_back(nullptr);
            // Fills the null just added. If this fails the null stays behind, but the whole table
            // is then discarded.
            if (!parse_value(out.back())) return false;
            skip_space(true);
            if (peek() == ',') {
                ++pos_;
            } else if (peek() != ']') {
                return error("',' or ']' in a list");
            }
        }
    }

    bool parse_map(Json& out) {
        ++pos_;
        out = Json::object();
        while (true) {
            skip_space(true);
            if (peek() == '}') {
                ++pos_;
                return true;
            }
            if (peek() != '"') return error("a quoted key or '}' in a map");
            std::string key;
            if (!parse_text(key)) return false;
            skip_space(true);
            if (peek() != ':') return error("':' after a map key");
            ++pos_;
            skip_space(true);
            // A repeated key reaches the same entry, so the last value wins: {"a": 1, "a": 2}
            // holds 2. Repeated constant names, in contrast, are errors.
            if (!parse_value(out[std::move(key)])) return false;
            skip_space(true);
            if (peek() == ',') {
                ++pos_;
            } else if (peek() != '}') {
                return error("',' or '}' in a map");
            }
        }
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t pos_ = 0;
    // Counts from 1, which leaves 0 free for line_of to mean 'no such constant'.
    int line_ = 1;
    std::string message_;
};

// These wrap the Json checks as plain functions, so typed() can take them as pointers.
bool is_list(const Json& v) { return v.is_array(); }
bool is_map(const Json& v) { return v.is_object(); }
bool is_number(const Json& v) { return v.is_number(); }
bool is_int(const Json& v) { return v.is_number_integer(); }
bool is_text(const Json& v) { return v.is_string(); }

}  // namespace

std::shared_ptr<ContentTable> ContentTable::parse(std::string_view text, std::string_view source) {
    auto table = std::make_shared<ContentTable>();
    table->source_ = source;
    TableParser parser(text, source);
    if (!parser.parse(table->constants_)) {
        // The message already carries source and line. The constants read before the error go away
        // with the table.
        log(parser.message());
        return nullptr;
    }
    return table;
}

std::shared_ptr<ContentTable> ContentTable::load(std::string_view content_path) {
    // Binary mode hands over the bytes unchanged; the parser itself skips '\r'.
    std::ifstream in(content_file(content_path), std::ios::binary);
    if (!in) {
        logf("{}: cannot open the table", content_path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), content_path);
}

// A missing file gives null without a log line, for optional tables. A file that exists but does
// not parse also gives null, but load has logged why.
std::shared_ptr<ContentTable> ContentTable::load_if_present(std::string_view content_path) {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be checked counts as absent.
    if (!std::filesystem::exists(content_file(content_path), error)) return nullptr;
    return load(content_path);
}

std::vector<std::string> ContentTable::names() const {
    std::vector<std::string> out;
    for (const auto& c : constants_) out.push_back(c.name);
    return out;
}

// A linear search; the parser refuses duplicates, so the first match is the only one. The pointer
// leads into constants_ and must not outlive the table.
const ContentTable::Constant* ContentTable::lookup(std::string_view name) const {
    for (const auto& c : constants_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool ContentTable::has(std::string_view name) const { return lookup(name) != nullptr; }

// Empty both for an unknown name and for a constant declared without a type; use has() to tell
// them apart. The view points into the table.
std::string_view ContentTable::declared_type(std::string_view name) const {
    const Constant* c = lookup(name);
    return c ? std::string_view(c->type) : std::string_view();
}

int ContentTable::line_of(std::string_view name) const {
    const Constant* c = lookup(name);
    return c ? c->line : 0;
}

// Stays silent about an unknown name, unlike the typed getters, so it suits optional constants.
const Json* ContentTable::find(std::string_view name) const {
    const Constant* c = lookup(name);
    return c ? &c->value : nullptr;
}

// Tests the value itself and not the declared type, so constants without a type work too. kind
// only words the log message.
const Json* ContentTable::typed(std::string_view name, bool (*is_kind)(const Json&),
                                std::string_view kind) const {
    const Constant* c = lookup(name);
    if (!c) {
        logf("{}: no constant named {}", source_, name);
        return nullptr;
    }
    if (!is_kind(c->value)) {
        logf("{}:{}: {} is not {}", source_, c->line, name, kind);
        return nullptr;
    }
    return &c->value;
}

const Json* ContentTable::get_list(std::string_view name) const { return typed(name, is_list, "a list"); }

const Json* ContentTable::get_map(std::string_view name) const { return typed(name, is_map, "a map"); }

// Whole numbers pass as well: a stored 3 comes back as 3.0.
std::optional<double> ContentTable::get_number(std::string_view name) const {
    const Json* v = typed(name, is_number, "a number");
    return v ? std::optional<double>(v->get<double>()) : std::nullopt;
}

// Does not round or convert: a constant written as 3.0 is logged and gives nullopt.
std::optional<std::int64_t> ContentTable::get_int(std::string_view name) const {
    const Json* v = typed(name, is_int, "a whole number");
    return v ? std::optional<std::int64_t>(v->get<std::int64_t>()) : std::nullopt;
}

// Returns a copy, which stays valid after the table is gone, unlike the pointers from get_list and
// get_map.
std::optional<std::string> ContentTable::get_text(std::string_view name) const {
    const Json* v = typed(name, is_text, "a text");
    return v ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
}

}  // namespace eng
