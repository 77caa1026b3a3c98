/*
 * Adds a pill-shaped switch to a button that is put in toggle mode on construction. Its size
 * follows the theme font size, and both the width reported to the base class and the drawing use
 * that one size, so they stay in step.
 */
#include "engine/ui/toggle_button.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace eng {

ToggleButton::ToggleButton(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    set_toggle_mode(true);
}

Vec2 ToggleButton::switch_size() const {
    // Font size 16 gives a height of floor(14.4) = 14 and a width of floor(25.2) = 25.
    float h = std::floor(static_cast<float>(get_theme_font_size()) * 0.9f);
    return {std::floor(h * 1.8f), h};
}

float ToggleButton::indicator_width() const {
    return switch_size().x + static_cast<float>(get_theme_constant("h_separation"));
}

void ToggleButton::_draw(Canvas& canvas) {
    // The base button must draw first, or it would paint over the switch.
    Button::_draw(canvas);
    auto style = draw_mode_style();
    // Without a style the whole control counts as content.
    Rect2 content = style ? style->content_rect(Rect2(Vec2(0.0f), size())) : Rect2(Vec2(0.0f), size());
    Vec2 s = switch_size();
    float x = is_layout_rtl() ? content.position.x : content.end().x - s.x;
    float y = std::floor(content.position.y + (content.size.y - s.y) * 0.5f);
    bool on = is_pressed();
    Color track = get_theme_color(on ? "switch_on_color" : "switch_off_color");
    Color knob = get_theme_color("switch_knob_color");
    float r = s.y * 0.5f;
    // A pill: two discs joined by a rectangle; the knob sits at the "on" end (the end of the reading
    // direction).
    canvas.draw_circle(Vec2(x + r, y + r), r, track);
    canvas.draw_circle(Vec2(x + s.x - r, y + r), r, track);
    canvas.draw_rect(Rect2(x + r, y, s.x - 2.0f * r, s.y), track);
    // Left to right, "on" puts the knob at the right; under right-to-left layout the comparison
    // flips, so "on" is at the left.
    bool knob_right = on != is_layout_rtl();
    float kx = knob_right ? x + s.x - r : x + r;
    // The knob is 3 units smaller in radius, leaving a rim of track: a height of 14 gives radius 7
    // and a knob of 4.
    canvas.draw_circle(Vec2(kx, y + r), r - 3.0f, knob);
}

}  // namespace eng
