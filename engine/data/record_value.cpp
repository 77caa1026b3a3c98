/*
 * Converts colours between four float channels and hex text with two digits per channel.
 */
#include "engine/data/record_value.h"

#include <algorithm>

namespace eng {

namespace {
// Clamping first keeps the result within two hex digits; 0.5 gives 127.5, rounded to 128.
int channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Json RecordValue<Color>::write(const Color& color) {
    // Compares the rounded alpha, so 0.999 (254.7, rounded to 255) also counts as opaque.
    if (channel(color.a) == 255)
        return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

bool RecordValue<Color>::parse(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12345G" ends early and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Six digits get a full alpha appended: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) value = (value << 8) | 0xffu;
    out = Color::hex(value);
    return true;
}

bool RecordValue<Color>::read(const Json& json, Color& out, RecordReader& reader) {
    if (!json.is_string() || !parse(json.get_ref<const std::string&>(), out)) {
        return reader.expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", json);
    }
    return true;
}

}  // namespace eng
