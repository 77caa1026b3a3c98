// One line of text shaped into positioned glyphs, left to right as they are seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/font_face.h"

namespace eng {

struct ShapedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;  // glyph index within the face
    float x = 0.0f;      // pen position of the glyph from the line's left end, pixels
    float y = 0.0f;      // offset from the baseline, y growing downward
    float advance = 0.0f;
    std::uint32_t cluster = 0;  // index of the first code point of its character in the paragraph
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // visual order
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    std::size_t start = 0;  // code points of the paragraph that the line holds: [start, end)
    std::size_t end = 0;
    bool rtl = false;
};

}  // namespace eng
