// A flat style: a filled rectangle with optional border and rounded corners, colours changeable at run time.
#pragma once

#include "engine/ui/style_box.h"

namespace eng {

// The values double as indices into corner_radius_, so they must stay 0 to 3 without gaps; they
// run clockwise from the top left.
enum Corner { CORNER_TOP_LEFT = 0, CORNER_TOP_RIGHT = 1, CORNER_BOTTOM_RIGHT = 2, CORNER_BOTTOM_LEFT = 3 };

class StyleBoxFlat : public StyleBox {
  public:
    // The copy takes every colour, width, radius and margin by value, so changing the duplicate
    // leaves a style shared by other holders as it was.
    std::shared_ptr<StyleBox> duplicate() const override { return std::make_shared<StyleBoxFlat>(*this); }
    void draw(Canvas& canvas, const Rect2& rect) const override;
    void read(const nlohmann::json& record, std::string_view label);

    const Color& bg_color() const { return bg_color_; }
    // Like the other inline setters, this only stores the value and signals nobody.
    void set_bg_color(const Color& c) { bg_color_ = c; }
    const Color& border_color() const { return border_color_; }
    void set_border_color(const Color& c) { border_color_ = c; }
    float border_width(Side side) const { return border_width_[side]; }
    // `side` indexes the four-element array directly and the width is stored as given, with no
    // clamping of negative values.
    void set_border_width(Side side, float width) { border_width_[side] = width; }
    void set_border_width_all(float width);
    float corner_radius(Corner corner) const { return corner_radius_[corner]; }
    void set_corner_radius(Corner corner, float radius) { corner_radius_[corner] = radius; }
    void set_corner_radius_all(float radius);
    bool draw_center() const { return draw_center_; }
    void set_draw_center(bool draw) { draw_center_ = draw; }
    // Grows the drawn rectangle beyond the control's rect (a focus frame around a button).
    float expand_margin(Side side) const { return expand_margin_[side]; }
    void set_expand_margin_all(float margin);

  private:
    Color bg_color_{0.6f, 0.6f, 0.6f, 1.0f};
    Color border_color_{0.8f, 0.8f, 0.8f, 1.0f};
    // Indexed by Side, as is expand_margin_, while corner_radius_ is indexed by Corner; all start
    // at zero, giving a plain square-cornered fill.
    float border_width_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float corner_radius_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float expand_margin_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool draw_center_ = true;
};

}  // namespace eng
