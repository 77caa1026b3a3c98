/*
 * Measuring, placing lines and drawing all go through one cached TextLayout, which layout()
 * refreshes from the label's text, theme and width before handing it out. The minimum size, the
 * line origins and _draw() therefore work from the same lines. Setters and change hooks that can
 * alter the text's extent only call update_minimum_size(); they leave layout_ alone until the next
 * layout() call.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/text_drawer.h"

namespace eng {

Label::Label(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_size_flags_vertical(SIZE_SHRINK_CENTER);
}

void Label::set_text(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    update_minimum_size();
}

void Label::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    update_minimum_size();
}

void Label::set_text_direction(TextDirection direction) {
    direction_ = direction;
    update_minimum_size();
}

std::shared_ptr<StyleBox> Label::background_style() const {
    if (is_layout_rtl() && has_theme_stylebox("normal_mirrored")) {
        return get_theme_stylebox("normal_mirrored");
    }
    return get_theme_stylebox("normal");
}

TextLayout& Label::layout() const {
    // Setting what is already set costs a comparison: shaping happens only when text, font or size changed.
    layout_.set_text(text_);
    layout_.set_font(get_theme_font());
    layout_.set_font_size(get_theme_font_size());
    layout_.set_direction(direction_);
    layout_.set_line_spacing(static_cast<float>(get_theme_constant("line_spacing")));
    float wrap = 0.0f;
    if (autowrap_) {
        auto style = background_style();
        // Text may not use the style's side margins: a label 100 wide with margins of 10 in total
        // wraps at 90. The floor of 1 keeps a narrow label from passing 0, the value used here for
        // no wrapping.
        wrap = std::max(size().x - (style ? style->minimum_size().x : 0.0f), 1.0f);
    }
    layout_.set_wrap_width(wrap);
    return layout_;
}

Vec2 Label::get_minimum_size() const {
    auto style = background_style();
    Vec2 margins = style ? style->minimum_size() : Vec2(0.0f);
    TextLayout& l = layout();
    // Without a font nothing can be measured, so only margins and outline count.
    Vec2 text = l.font() ? l.size() : Vec2(0.0f);
    if (autowrap_) {
        // The wrap width comes from size(), so asking for the text's width would keep the label
        // from shrinking; text.y still carries the wrapped height.
        text.x = 1.0f;
    }
    int outline = get_theme_constant("outline_size");
    // The outline grows the text on both sides: a size of 2 adds 4 to each axis.
    return text + margins + Vec2(static_cast<float>(outline * 2));
}

HorizontalAlignment Label::effective_alignment() const {
    if (!is_layout_rtl() || h_align_ == HorizontalAlignment::CENTER) {
        return h_align_;
    }
    return h_align_ == HorizontalAlignment::LEFT ? HorizontalAlignment::RIGHT : HorizontalAlignment::LEFT;
}

Rect2 Label::text_rect() const {
    auto style = background_style();
    Rect2 r(Vec2(0.0f), size());
    r = style ? style->content_rect(r) : r;
    float outline = static_cast<float>(get_theme_constant("outline_size"));
    return {r.position + Vec2(outline), glm::max(r.size - Vec2(2.0f * outline), Vec2(0.0f))};
}

Vec2 Label::line_origin(std::size_t i) const {
    TextLayout& l = layout();
    Rect2 r = text_rect();
    float top = r.position.y;
    // Negative when the text is taller than its room; CENTER then spills over both edges and
    // BOTTOM over the top.
    float free = r.size.y - l.size().y;
    if (v_align_ == VerticalAlignment::CENTER) {
        top += std::floor(free * 0.5f);
    } else if (v_align_ == VerticalAlignment::BOTTOM) {
        top += free;
    }
    return {r.position.x + l.line_x(i, r.size.x, effective_alignment()), top + l.line_top(i)};
}

void Label::_size_changed() {
    // Without wrapping, the width has no effect on the text's height.
    if (autowrap_) {
        update_minimum_size();
    }
}

void Label::_theme_changed() { update_minimum_size(); }

void Label::_draw(Canvas& canvas) {
    if (auto style = background_style()) {
        style->draw(canvas, Rect2(Vec2(0.0f), size()));
    }
    TextLayout& l = layout();
    if (!l.font()) {
        return;
    }
    TextDrawer::draw_layout(
        canvas, l, [&](std::size_t i) { return line_origin(i); }, get_theme_color("font_color"),
        get_theme_constant("outline_size"), get_theme_color("font_outline_color"));
}

}  // namespace eng
