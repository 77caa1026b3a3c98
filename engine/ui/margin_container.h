// Keeps its children inside margins (theme constants margin_left, margin_top, margin_right, margin_bottom);
// the left and right margins trade places under right-to-left layout.
#pragma once

#include "engine/ui/container.h"

namespace eng {

class MarginContainer : public Container {
  public:
    explicit MarginContainer(std::string name = "") : Container(std::move(name)) {}

    std::vector<std::string_view> theme_types() const override { return {"MarginContainer"}; }
    Vec2 get_minimum_size() const override;
    // The margin applied on a side of the screen, after mirroring.
    float applied_margin(Side side) const;

  protected:
    void _sort() override;
};

}  // namespace eng
