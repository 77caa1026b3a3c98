// The few character classes that font fallback, paragraph direction and line breaking need.
#pragma once

namespace eng::char_class {

// Spaces, digits, punctuation and combining marks: they take the face of the text around them.
bool is_neutral(char32_t cp);
// Letters of the right-to-left scripts (Hebrew, Arabic and their presentation forms).
bool is_rtl_letter(char32_t cp);
// A character that fixes a paragraph's direction when it is the first of its kind.
bool is_strong(char32_t cp);
// Han and kana: a line may break before or after any of them. Korean breaks at its spaces, as words do.
bool breaks_around(char32_t cp);
// Closing punctuation that must not start a line.
bool no_break_before(char32_t cp);
// Opening brackets and quotes that must not end a line: they stay with the character after them.
bool no_break_after(char32_t cp);
bool is_space(char32_t cp);

}  // namespace eng::char_class
