// Lines its children up in a column or a row, with the theme's "separation" between them; a row runs right to
// left under right-to-left layout.
#pragma once

#include "engine/ui/container.h"

namespace eng {

class BoxContainer : public Container {
  public:
    enum class Alignment { BEGIN, CENTER, END };

    BoxContainer(bool vertical, std::string name);

    bool is_vertical() const { return vertical_; }
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    std::vector<std::string_view> theme_types() const override;
    Vec2 get_minimum_size() const override;

  protected:
    void _sort() override;

  private:
    bool vertical_;
    Alignment alignment_ = Alignment::BEGIN;
};

}  // namespace eng
