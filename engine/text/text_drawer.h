// Draws shaped lines from the shared glyph atlas onto a canvas, keeping one texture per atlas page up to
// date.
#pragma once

#include "engine/core/math.h"
#include "engine/text/shaped_line.h"

namespace eng {

class Canvas;
class TextLayout;

class TextDrawer {
  public:
    // One line with its top left at `top_left`; an outline of `outline` pixels goes under the glyphs first.
    static void draw_line(Canvas& canvas, const ShapedLine& line, int pixel_size, Vec2 top_left,
                          const Color& color, int outline = 0,
                          const Color& outline_color = Color(0, 0, 0, 1));
    // Every line of a layout, line i starting at origin_of(i).
    template <class OriginOf>
    static void draw_layout(Canvas& canvas, TextLayout& layout, OriginOf&& origin_of, const Color& color,
                            int outline, const Color& outline_color);
};

}  // namespace eng

#include "engine/text/text_layout.h"

namespace eng {

template <class OriginOf>
void TextDrawer::draw_layout(Canvas& canvas, TextLayout& layout, OriginOf&& origin_of, const Color& color,
                             int outline, const Color& outline_color) {
    const auto& lines = layout.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        draw_line(canvas, lines[i], layout.font_size(), origin_of(i), color, outline, outline_color);
    }
}

}  // namespace eng
