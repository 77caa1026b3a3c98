// A block of text laid out in lines: shaped once per change of text, font, size or direction, and broken
// again (only) when the wrap width changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"
#include "engine/text/shaped_line.h"

namespace eng {

enum class TextDirection { AUTO, LTR, RTL };
enum class HorizontalAlignment { LEFT, CENTER, RIGHT };

class TextLayout {
  public:
    void set_text(std::string_view utf8);
    const std::string& text() const { return text_; }
    void set_font(std::shared_ptr<Font> font);
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font_size(int pixel_size);
    int font_size() const { return font_size_; }
    void set_direction(TextDirection direction);
    // 0 or less: no wrapping, every hard line stays one line.
    void set_wrap_width(float width);
    float wrap_width() const { return wrap_width_; }
    // Extra pixels between two lines (may be negative).
    void set_line_spacing(float spacing);

    const std::vector<ShapedLine>& lines();
    // Top of line `i` from the top of the block.
    float line_top(std::size_t i);
    float line_height(std::size_t i);
    // Width of the widest line and height of all lines.
    Vec2 size();
    // The direction the paragraph was laid out in.
    bool is_rtl();
    // Left edge of line `i` inside a box `box_width` wide.
    float line_x(std::size_t i, float box_width, HorizontalAlignment alignment);
    // How often this layout shaped its text; unchanged text, font and size keep it still.
    unsigned shape_passes() const { return shape_passes_; }

  private:
    void update();
    void break_lines();
    void wrap_paragraph(const ShapedLine& paragraph, std::u32string_view text);

    std::string text_;
    std::u32string codepoints_;
    std::shared_ptr<Font> font_;
    unsigned font_revision_ = 0;
    int font_size_ = 16;
    TextDirection direction_ = TextDirection::AUTO;
    float wrap_width_ = 0.0f;
    float line_spacing_ = 0.0f;

    bool rtl_ = false;
    bool shaped_ = false;
    bool broken_ = false;
    unsigned shape_passes_ = 0;
    std::vector<ShapedLine> paragraphs_;  // one per hard line, unbroken
    std::vector<ShapedLine> lines_;
    std::vector<float> tops_;
    Vec2 size_{0.0f, 0.0f};
};

}  // namespace eng
