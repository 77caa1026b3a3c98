/*
 * Sorts single code points into classes by comparing them with fixed ranges and lists, with no
 * state and no tables to load. The predicates overlap on purpose and callers combine them:
 * TextLayout, for one, asks the two no_break tests before breaks_around. is_strong is built on
 * is_neutral, so a range added there also stops counting as strong.
 */
#include "engine/text/char_class.h"

namespace eng::char_class {

namespace {
bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }
}  // namespace

// Newline is absent: TextLayout splits the text at newlines before it asks about spaces.
bool is_space(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0xA0; }

bool is_neutral(char32_t cp) {
    // Below 0x80 everything but the letters is neutral, so digits and control characters are too.
    if (cp < 0x80) {
        bool letter = (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
        return !letter;
    }
    return cp == 0xA0 || in(cp, 0xA1, 0xBF) || cp == 0xD7 || cp == 0xF7 || in(cp, 0x300, 0x36F) ||
           in(cp, 0x64B, 0x65F) || cp == 0x670 || in(cp, 0x6D6, 0x6ED) || in(cp, 0x2000, 0x206F) ||
           in(cp, 0x20A0, 0x20CF) || in(cp, 0xFE00, 0xFE0F);
}

bool is_rtl_letter(char32_t cp) {
    // These lie inside the wide 0x590 to 0x8FF range below, so they must be turned away first.
    if (in(cp, 0x64B, 0x65F) || in(cp, 0x660, 0x669) || cp == 0x670 || in(cp, 0x6F0, 0x6F9)) {
        return false;  // marks and digits carry no direction of their own
    }
    return in(cp, 0x590, 0x8FF) || in(cp, 0xFB1D, 0xFDFF) || in(cp, 0xFE70, 0xFEFF);
}

// The two Arabic digit ranges are not neutral above, so they are excluded here by hand.
bool is_strong(char32_t cp) { return !is_neutral(cp) && !in(cp, 0x660, 0x669) && !in(cp, 0x6F0, 0x6F9); }

bool breaks_around(char32_t cp) {
    return in(cp, 0x3040, 0x30FF) || in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) ||
           in(cp, 0xF900, 0xFAFF) || in(cp, 0x20000, 0x3FFFF);
}

bool no_break_before(char32_t cp) {
    switch (cp) {
        case U'.':
        case U',':
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U')':
        case U']':
        case U'}':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x30FC:
        case 0x060C:
        case 0x061F:
            return true;
        default:
            return false;
    }
}

bool no_break_after(char32_t cp) {
    switch (cp) {
        case U'(':
        case U'[':
        case U'{':
        case 0x2018:  // ‘
        case 0x201C:  // “
        case 0x3008:  // 〈
        case 0x300A:  // 《
        case 0x300C:  // 「
        case 0x300E:  // 『
        case 0x3010:  // 【
        case 0x3014:  // 〔
        case 0xFF08:  // （
        case 0xFF3B:  // ［
        case 0xFF5B:  // ｛
            return true;
        default:
            return false;
    }
}

}  // namespace eng::char_class
