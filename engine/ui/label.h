// A text label: shaped and wrapped text with alignment, line spacing, colour and outline, drawn over its
// "normal" style; its minimum size follows the text.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace eng {

class Label : public Control {
  public:
    enum class VerticalAlignment { TOP, CENTER, BOTTOM };

    explicit Label(std::string name = "", std::string text = "");

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // LEFT and RIGHT trade places under right-to-left layout.
    HorizontalAlignment horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HorizontalAlignment alignment) { h_align_ = alignment; }
    VerticalAlignment vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VerticalAlignment alignment) { v_align_ = alignment; }
    // Wrapped lines fit the label's width; the label then asks for no width of its own.
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);
    void set_text_direction(TextDirection direction);

    std::vector<std::string_view> theme_types() const override { return {"Label"}; }
    Vec2 get_minimum_size() const override;
    // The background style in use: "normal", or "normal_mirrored" under right-to-left layout when the theme
    // has it.
    std::shared_ptr<StyleBox> background_style() const;
    // The text as laid out for the label's present font, size and width.
    TextLayout& layout() const;
    // The alignment after mirroring.
    HorizontalAlignment effective_alignment() const;
    // Where line `i` starts, in the label's own units (left end of the line, top of the line).
    Vec2 line_origin(std::size_t i) const;
    void _draw(Canvas& canvas) override;

  protected:
    void _size_changed() override;
    void _theme_changed() override;
    void _layout_direction_changed() override { update_minimum_size(); }

  private:
    Rect2 text_rect() const;

    std::string text_;
    HorizontalAlignment h_align_ = HorizontalAlignment::LEFT;
    VerticalAlignment v_align_ = VerticalAlignment::TOP;
    bool autowrap_ = false;
    TextDirection direction_ = TextDirection::AUTO;
    mutable TextLayout layout_;
};

}  // namespace eng
