// A plain filled rectangle.
#pragma once

#include "engine/ui/control.h"

namespace eng {

// Fills its own area with one colour, opaque white by default; set_color only stores the value
// that _draw reads.
class ColorRect : public Control {
  public:
    explicit ColorRect(std::string name = "", Color color = Color(1, 1, 1, 1));
    const Color& color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    void _draw(Canvas& canvas) override;

  private:
    Color color_;
};

}  // namespace eng
