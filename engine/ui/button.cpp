/*
 * Measures and draws a button with an optional icon beside its caption. The minimum size, the
 * caption's place and the drawing all go through one shared TextLayout, which layout() brings up
 * to date first. caption_origin() places the text, and _draw() works back from there to the icon,
 * so the two must use the same gap and order.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/text/text_drawer.h"

namespace eng {

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)), text_(std::move(text)) {}

void Button::set_text(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    update_minimum_size();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

// Text, font and size are set again on each call, so a theme change needs no notice. This stays
// cheap because the layout shapes again only when one of them changes. The reference is to the one
// shared layout, not to a copy.
TextLayout& Button::layout() const {
    layout_.set_text(text_);
    layout_.set_font(get_theme_font());
    layout_.set_font_size(get_theme_font_size());
    return layout_;
}

Vec2 Button::get_minimum_size() const {
    // Measured with the normal style whatever the current state, so hovering or pressing does not
    // change the minimum size.
    auto style = state_style("normal");
    Vec2 margins = style ? style->minimum_size() : Vec2(0.0f);
    Vec2 content(0.0f);
    TextLayout& l = layout();
    if (!text_.empty() && l.font()) {
        content = l.size();
    }
    Vec2 icon = icon_size();
    if (icon.x > 0.0f) {
        // The gap separates icon and text, so an icon alone gets none.
        float gap = text_.empty() ? 0.0f : static_cast<float>(get_theme_constant("h_separation"));
        content.x += icon.x + gap;
        content.y = std::max(content.y, icon.y);
    }
    content.x += indicator_width();
    return content + margins;
}

Color Button::font_color() const {
    const char* name = "font_color";
    switch (draw_mode()) {
        case DrawMode::HOVER:
            name = "font_hover_color";
            break;
        case DrawMode::PRESSED:
            name = "font_pressed_color";
            break;
        case DrawMode::HOVER_PRESSED:
            name = "font_hover_pressed_color";
            break;
        case DrawMode::DISABLED:
            name = "font_disabled_color";
            break;
        case DrawMode::NORMAL:
            // Focus changes the colour only in the normal state; the other states keep their own.
            if (has_focus()) {
                name = "font_focus_color";
            }
            break;
    }
    std::shared_ptr<Theme> theme = effective_theme();
    bool known = false;
    for (std::string_view type : theme_types()) {
        known = known || (theme && theme->has_color(type, name));
    }
    // A state colour counts only if the theme has it for one of this control's types; otherwise
    // the plain font colour stands in.
    return known ? get_theme_color(name) : get_theme_color("font_color");
}

// Returns the top left of the text, not of the icon. With 100 pixels of content, text 40, icon 16
// and gap 4, the centred block of 60 starts at 20. Left to right, the text is at 40 after the
// icon; right to left, the text is at 20 and the icon at 64.
Vec2 Button::caption_origin() const {
    auto style = draw_mode_style();
    Rect2 r(Vec2(0.0f), size());
    r = style ? style->content_rect(r) : r;
    float indicator = indicator_width();
    bool rtl = is_layout_rtl();
    // The indicator's room is taken from the right edge, or from the left under right-to-left
    // layout.
    if (rtl) {
        r.position.x += indicator;
    }
    r.size.x -= indicator;
    Vec2 icon = icon_size();
    float gap =
        icon.x > 0.0f && !text_.empty() ? static_cast<float>(get_theme_constant("h_separation")) : 0.0f;
    TextLayout& l = layout();
    float text_w = l.size().x;
    float block = text_w + icon.x + gap;
    HorizontalAlignment a = alignment_;
    // Left and right mean start and end here, so they swap under right-to-left layout.
    if (rtl && a != HorizontalAlignment::CENTER) {
        a = a == HorizontalAlignment::LEFT ? HorizontalAlignment::RIGHT : HorizontalAlignment::LEFT;
    }
    float x = r.position.x;
    if (a == HorizontalAlignment::CENTER) {
        x += std::floor((r.size.x - block) * 0.5f);
    } else if (a == HorizontalAlignment::RIGHT) {
        x += r.size.x - block;
    }
    // The icon leads in the reading direction.
    if (!rtl) {
        x += icon.x + gap;
    }
    float y = r.position.y + std::floor((r.size.y - l.size().y) * 0.5f);
    return {x, y};
}

Vec2 Button::icon_size() const { return icon_ ? icon_->size() : Vec2(0.0f); }

void Button::_draw(Canvas& canvas) {
    Rect2 whole(Vec2(0.0f), size());
    if (auto style = draw_mode_style()) {
        style->draw(canvas, whole);
    }
    Vec2 origin = caption_origin();
    TextLayout& l = layout();
    if (icon_) {
        float gap = text_.empty() ? 0.0f : static_cast<float>(get_theme_constant("h_separation"));
        Vec2 s = icon_size();
        // Undoes the step in caption_origin(): the icon goes right of the text under right-to-left
        // layout, otherwise left of it by its own width and the gap.
        float x = is_layout_rtl() ? origin.x + l.size().x + gap : origin.x - gap - s.x;
        float y = std::floor((size().y - s.y) * 0.5f);
        canvas.draw_texture_rect(*icon_, Rect2(Vec2(x, y), s));
    }
    if (!text_.empty() && l.font()) {
        TextDrawer::draw_layout(
            canvas, l,
            [&](std::size_t i) {
                // Lines are centred within the widest one; the button's alignment has already
                // moved the block as a whole.
                return origin + Vec2(l.line_x(i, l.size().x, HorizontalAlignment::CENTER), l.line_top(i));
            },
            font_color(), get_theme_constant("outline_size"), get_theme_color("font_outline_color"));
    }
    // Drawn last, so the focus style lies over the background, icon and text.
    if (has_focus()) {
        if (auto focus = state_style("focus")) {
            focus->draw(canvas, whole);
        }
    }
}

}  // namespace eng
