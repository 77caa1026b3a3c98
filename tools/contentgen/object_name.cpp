#include "tools/contentgen/object_name.h"

namespace contentgen {

namespace {

// Decodes the code point at the start of `text`; `length` takes its byte count (0 when malformed).
char32_t first_code_point(std::string_view text, std::size_t& length) {
    length = 0;
    if (text.empty()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t size = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (size == 0 || text.size() < size) return 0;
    char32_t value = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    length = size;
    return value;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// Capital of a lower-case letter of the Latin and Cyrillic ranges the shipped languages use; anything else
// (CJK, Hangul, Arabic, digits) has no case and stays.
char32_t capital(char32_t c, bool turkish) {
    if (turkish && c == 'i') return 0x130;
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // Latin Extended-A pairs each capital with the lower case right after it, on odd or even code points.
    bool odd_pairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool even_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((odd_pairs && (c & 1)) || (even_pairs && !(c & 1))) return c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

}  // namespace

bool ObjectName::is_valid(std::string_view name) {
    if (name.size() < 3 || name.size() > 17) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == ' ') {
            if (name[i - 1] == ' ') return false;
        } else if (!((c >= 'A' && c <= 'Z') || c == '\'')) {
            return false;
        }
    }
    return true;
}

std::string ObjectName::upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    }
    return out;
}

std::string ObjectName::display_text(std::string_view text, std::string_view locale) {
    std::size_t length = 0;
    char32_t first = first_code_point(text, length);
    if (length == 0 || first > 0xFFFF) return std::string(text);
    return encode(capital(first, locale == "tr")) + std::string(text.substr(length));
}

}  // namespace contentgen
