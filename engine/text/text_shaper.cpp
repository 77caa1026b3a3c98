/*
 * Turns one line of code points into positioned glyphs in visual order. shape() gives each
 * character a face and a script, cuts the text into bidi level runs in view order, splits those
 * where face or script changes, and has HarfBuzz shape each piece while a pen adds up the
 * advances. The per-character arrays share the text's indexes, so a run is just a range into them.
 * Only a count of shaped lines lives on between calls.
 */
#include "engine/text/text_shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/char_class.h"

namespace eng {

namespace {

// Grows only when shape() gets as far as real shaping; empty text or a font without a primary face
// leaves it alone.
std::uint64_t shapes = 0;

// Neutral characters keep the face of the character before them, so that a space or a digit inside Arabic or
// Japanese text does not split the run and break its shaping.
std::vector<FontFace*> faces_per_char(const Font& font, std::u32string_view text) {
    std::vector<FontFace*> out(text.size(), nullptr);
    FontFace* previous = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A neutral stays with the previous face only if that face can draw it. Otherwise it goes
        // through the font's chain, as the first character does, and its face becomes the one that
        // later neutrals follow.
        if (previous && char_class::is_neutral(cp) && previous->has_glyph(cp)) {
            out[i] = previous;
        } else {
            out[i] = font.face_for(cp);
        }
        previous = out[i];
    }
    return out;
}

// Opening and closing marks in pairs: a closing mark takes the script of its opening one.
constexpr char32_t PAIRED[] = {
    0x0028, 0x0029, 0x003c, 0x003e, 0x005b, 0x005d, 0x007b, 0x007d, 0x00ab, 0x00bb, 0x2018, 0x2019, 0x201c,
    0x201d, 0x2039, 0x203a, 0x3008, 0x3009, 0x300a, 0x300b, 0x300c, 0x300d, 0x300e, 0x300f, 0x3010, 0x3011,
    0x3014, 0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301a, 0x301b, 0xfe59, 0xfe5a, 0xfe5b, 0xfe5c, 0xfe5d,
    0xfe5e, 0xff08, 0xff09, 0xff3b, 0xff3d, 0xff5b, 0xff5d, 0xff5f, 0xff60, 0xff62, 0xff63,
};

// Opening marks sit at even indexes and their closing marks right after them: 0x0028 gives 0 and
// 0x0029 gives 1. So the parity tells the kind, and a closing mark's partner is its index minus
// one. Characters outside the table give -1.
int pair_index(char32_t cp) {
    const char32_t* end = std::end(PAIRED);
    const char32_t* at = std::find(std::begin(PAIRED), end, cp);
    return at == end ? -1 : static_cast<int>(at - std::begin(PAIRED));
}

// Each character's script; common and inherited ones (spaces, digits, punctuation, marks) take the script of
// the text around them, so that they shape with it.
std::vector<hb_script_t> scripts_of(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) scripts[i] = hb_unicode_script(unicode, text[i]);

    // An opening mark still waiting for its partner: the script it was given and its even index in
    // PAIRED.
    struct Open {
        hb_script_t script;
        int pair;
    };
    std::vector<Open> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (scripts[i] == HB_SCRIPT_COMMON && i != 0) {
            int pair = pair_index(text[i]);
            if (pair < 0) {
                scripts[i] = scripts[i - 1];
            } else if (pair % 2 == 0) {
                scripts[i] = scripts[i - 1];
                // Remembering the script here lets the closing mark match it whatever stands
                // between. With a Latin letter, "(", Arabic letters and ")", both brackets end up
                // Latin, though the character before ")" is Arabic.
                open.push_back({scripts[i], pair});
            } else {
                while (!open.empty() && open.back().pair != pair - 1) open.pop_back();
                // The loop above dropped inner openings that were never closed. If no partner was
                // found the stack is now empty, and the mark follows the character before it like
                // other common ones.
                if (!open.empty()) {
                    scripts[i] = open.back().script;
                    open.pop_back();
                } else {
                    scripts[i] = scripts[i - 1];
                }
            }
        } else if (scripts[i] == HB_SCRIPT_INHERITED && i != 0) {
            scripts[i] = scripts[i - 1];
        } else {
            while (!open.empty() && open.back().script == HB_SCRIPT_COMMON) open.pop_back();
        }
    }
    // What still has no script, at the start, takes the script of the first character that has one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only characters before the first one with a script can still be common here. In " (abc)"
        // the space and "(" find the Latin "a" ahead and take its script. Text with no script at
        // all stays common.
        if (scripts[i] != HB_SCRIPT_COMMON) continue;
        std::size_t j = i + 1;
        while (j < text.size() && scripts[j] == HB_SCRIPT_COMMON) ++j;
        if (j == text.size()) break;
        for (; i < j; ++i) scripts[i] = scripts[j];
    }
    return scripts;
}

// A range of the text in logical order, used for whole level runs and then for the smaller pieces
// that share a face and a script.
struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
    bool rtl = false;
};

// Runs of one embedding level in the order they are seen, each of them logical inside.
std::vector<Run> level_runs_in_view(std::u32string_view text, bool rtl) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType direction = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // FriBidi returns the highest level plus one, so zero means failure. The text then becomes one
    // run in the base direction and is still shown.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) ==
        0) {
        log("TextShaper: the bidi algorithm refused the text");
        return {{0, text.size(), rtl}};
    }
    // Spaces at the line's end take the paragraph's level, so they stay at its end.
    const FriBidiLevel base = rtl ? 1 : 0;
    for (std::size_t i = text.size(); i-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);) levels[i] = base;

    std::vector<Run> runs;
    // Kept parallel to the runs and reversed along with them, since the passes for lower levels
    // test levels by position in view order.
    std::vector<FriBidiLevel> run_levels;
    FriBidiLevel highest = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && levels[end] == levels[i]) ++end;
        // Odd embedding levels read right to left, even ones left to right.
        runs.push_back({i, end - i, (levels[i] & 1) != 0});
        run_levels.push_back(levels[i]);
        highest = std::max(highest, levels[i]);
        i = end;
    }
    // From the highest level down, every stretch of runs at that level or above turns round.
    for (FriBidiLevel level = highest; level > 0; --level) {
        // Runs with levels 0, 1, 2, 1 show how this works: the pass for level 2 turns a single run
        // and changes nothing, and the pass for level 1 reverses the last three, giving the order
        // 0, 3, 2, 1. The inner loop leaves i at the start of the stretch, so the scan goes on
        // before it.
        for (std::size_t i = runs.size(); i-- > 0;) {
            if (run_levels[i] < level) continue;
            std::size_t end = i + 1;
            while (i > 0 && run_levels[i - 1] >= level) --i;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            std::reverse(run_levels.begin() + static_cast<std::ptrdiff_t>(i),
                         run_levels.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }
    return runs;
}

}  // namespace

bool TextShaper::detect_rtl(std::u32string_view text) {
    for (char32_t cp : text) {
        // Tested before is_strong(), so a character that passes both tests counts as right to
        // left.
        if (char_class::is_rtl_letter(cp)) {
            return true;
        }
        if (char_class::is_strong(cp)) {
            return false;
        }
    }
    return false;
}

std::uint64_t TextShaper::shape_count() { return shapes; }

ShapedLine TextShaper::shape(const Font& font, int pixel_size, std::u32string_view text, std::size_t first,
                             bool rtl) {
    ShapedLine line;
    // The range is half open and counted in the paragraph: first = 10 with 5 characters covers 10
    // up to 15.
    line.start = first;
    line.end = first + text.size();
    line.rtl = rtl;
    FontFace* primary = font.primary();
    // Without a primary face the line keeps its range and direction but has no glyphs.
    if (!primary) {
        return line;
    }
    FaceMetrics pm = primary->metrics(pixel_size);
    line.ascent = pm.ascent;
    line.descent = pm.descent;
    // An empty line already has the primary face's ascent and descent here, so a blank line keeps
    // its height.
    if (text.empty()) {
        return line;
    }
    ++shapes;

    const std::vector<FontFace*> faces = faces_per_char(font, text);
    const std::vector<hb_script_t> scripts = scripts_of(text);
    // Runs of one level, face and script, in the order they are seen: a right-to-left level run shows its
    // pieces last first.
    std::vector<Run> runs;
    for (const Run& level_run : level_runs_in_view(text, rtl)) {
        // Marks where this level run's pieces begin, so that the reversal below leaves earlier
        // runs in place.
        const std::size_t at = runs.size();
        const std::size_t end = level_run.start + level_run.length;
        for (std::size_t i = level_run.start; i < end;) {
            std::size_t j = i + 1;
            while (j < end && faces[j] == faces[i] && scripts[j] == scripts[i]) ++j;
            runs.push_back({i, j - i, level_run.rtl});
            i = j;
        }
        if (level_run.rtl) std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(at), runs.end());
    }

    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<FontFace*> used;
    float pen = 0.0f;
    for (const Run& run : runs) {
        FontFace* face = faces[run.start];
        if (std::find(used.begin(), used.end(), face) == used.end()) used.push_back(face);
        hb_font_t* hb_font = face->shaping_font(pixel_size);
        face->use_size(pixel_size);
        // Clearing also resets the script and direction, so both must be set again for each run.
        hb_buffer_clear_contents(buffer);
        // HarfBuzz gets the whole text with the run marked inside it. It can then see the
        // neighbours across the run's edges, which Arabic joining needs, and the clusters come
        // back as indexes into the text, not into the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), static_cast<unsigned>(run.start),
                            static_cast<int>(run.length));
        hb_buffer_set_script(buffer, scripts[run.start]);
        hb_buffer_set_direction(buffer, run.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(hb_font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph sg;
            // Text is not empty here, so the subtraction can't wrap, and the index stays inside
            // the text.
            std::size_t cluster = std::min<std::size_t>(infos[g].cluster, text.size() - 1);
            sg.face = face;
            sg.index = infos[g].codepoint;
            // Positions come in 64ths of a pixel, so an advance of 640 is 10 pixels. The offset
            // shifts this glyph only; the pen moves by the advance alone.
            sg.x = pen + static_cast<float>(positions[g].x_offset) / 64.0f;
            // HarfBuzz's y grows upwards, the line's y downwards.
            sg.y = -static_cast<float>(positions[g].y_offset) / 64.0f;
            sg.advance = static_cast<float>(positions[g].x_advance) / 64.0f;
            sg.cluster = static_cast<std::uint32_t>(first + cluster);
            pen += sg.advance;
            line.glyphs.push_back(sg);
        }
    }
    hb_buffer_destroy(buffer);
    line.width = pen;
    // A fallback face taller than the primary one makes the line taller. The primary face's
    // metrics remain the minimum even when none of its glyphs are used.
    for (FontFace* face : used) {
        FaceMetrics m = face->metrics(pixel_size);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
    }
    return line;
}

}  // namespace eng
