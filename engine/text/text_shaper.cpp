#include "engine/text/text_shaper.h"

#include <raqm.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/char_class.h"

namespace eng {

namespace {

std::uint64_t shapes = 0;

struct RaqmHandle {
    raqm_t* rq = raqm_create();
    ~RaqmHandle() {
        if (rq) {
            raqm_destroy(rq);
        }
    }
};

// Neutral characters keep the face of the character before them, so that a space or a digit inside Arabic or
// Japanese text does not split the run and break its shaping.
std::vector<FontFace*> faces_per_char(const Font& font, std::u32string_view text) {
    std::vector<FontFace*> out(text.size(), nullptr);
    FontFace* previous = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (previous && char_class::is_neutral(cp) && previous->has_glyph(cp)) {
            out[i] = previous;
        } else {
            out[i] = font.face_for(cp);
        }
        previous = out[i];
    }
    return out;
}

}  // namespace

bool TextShaper::detect_rtl(std::u32string_view text) {
    for (char32_t cp : text) {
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
    line.start = first;
    line.end = first + text.size();
    line.rtl = rtl;
    FontFace* primary = font.primary();
    if (!primary) {
        return line;
    }
    FaceMetrics pm = primary->metrics(pixel_size);
    line.ascent = pm.ascent;
    line.descent = pm.descent;
    if (text.empty()) {
        return line;
    }
    ++shapes;

    std::vector<FontFace*> faces = faces_per_char(font, text);
    RaqmHandle handle;
    raqm_t* rq = handle.rq;
    if (!rq || !raqm_set_text(rq, reinterpret_cast<const std::uint32_t*>(text.data()), text.size()) ||
        !raqm_set_par_direction(rq, rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR)) {
        log("TextShaper: libraqm refused the text");
        return line;
    }
    std::vector<FontFace*> used;
    std::size_t run_start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || faces[i] != faces[run_start]) {
            FontFace* face = faces[run_start];
            face->use_size(pixel_size);
            raqm_set_freetype_face_range(rq, face->handle(), run_start, i - run_start);
            if (std::find(used.begin(), used.end(), face) == used.end()) {
                used.push_back(face);
            }
            run_start = i;
        }
    }
    if (!raqm_layout(rq)) {
        log("TextShaper: libraqm could not lay out the text");
        return line;
    }
    std::size_t count = 0;
    raqm_glyph_t* glyphs = raqm_get_glyphs(rq, &count);
    line.glyphs.reserve(count);
    float pen = 0.0f;
    for (std::size_t g = 0; g < count; ++g) {
        const raqm_glyph_t& rg = glyphs[g];
        ShapedGlyph sg;
        std::size_t cluster = std::min<std::size_t>(rg.cluster, text.size() - 1);
        sg.face = faces[cluster];
        for (FontFace* face : used) {
            if (face->handle() == rg.ftface) {
                sg.face = face;
                break;
            }
        }
        sg.index = rg.index;
        sg.x = pen + static_cast<float>(rg.x_offset) / 64.0f;
        sg.y = -static_cast<float>(rg.y_offset) / 64.0f;
        sg.advance = static_cast<float>(rg.x_advance) / 64.0f;
        sg.cluster = static_cast<std::uint32_t>(first + cluster);
        pen += sg.advance;
        line.glyphs.push_back(sg);
    }
    line.width = pen;
    for (FontFace* face : used) {
        FaceMetrics m = face->metrics(pixel_size);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
    }
    return line;
}

}  // namespace eng
