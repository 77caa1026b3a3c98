// A style that draws nothing and only keeps its content margins: the "no frame" focus style, for example.
#pragma once

#include "engine/ui/style_box.h"

namespace eng {

class StyleBoxEmpty : public StyleBox {
  public:
    std::shared_ptr<StyleBox> duplicate() const override { return std::make_shared<StyleBoxEmpty>(*this); }
    void draw(Canvas&, const Rect2&) const override {}
};

}  // namespace eng
