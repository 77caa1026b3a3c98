// Turns the shared label backdrop black while high-contrast text is on, and clear otherwise.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/ui/style_box.h"

namespace game {

class LabelAccessibility : public eng::Node {
  public:
    static constexpr const char* STYLE_PATH = "theme/label_accessibility_stylebox";

    LabelAccessibility();

    const std::shared_ptr<eng::StyleBox>& style() const { return style_; }

    void _ready() override;

  private:
    void apply(bool high_contrast);

    std::shared_ptr<eng::StyleBox> style_;
};

}  // namespace game
