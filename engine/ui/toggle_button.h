// A button that stays pressed until pressed again, with a small switch that shows its state.
#pragma once

#include "engine/ui/button.h"

namespace eng {

class ToggleButton : public Button {
  public:
    explicit ToggleButton(std::string name = "", std::string text = "");

    std::vector<std::string_view> theme_types() const override { return {"ToggleButton", "Button"}; }
    void _draw(Canvas& canvas) override;

  protected:
    float indicator_width() const override;

  private:
    Vec2 switch_size() const;
};

}  // namespace eng
