// A control that draws its theme's "panel" style behind whatever it holds; it lays out nothing.
#pragma once

#include "engine/ui/control.h"

namespace eng {

class Panel : public Control {
  public:
    explicit Panel(std::string name = "") : Control(std::move(name)) {}
    std::vector<std::string_view> theme_types() const override { return {"Panel"}; }
    void _draw(Canvas& canvas) override;
};

}  // namespace eng
