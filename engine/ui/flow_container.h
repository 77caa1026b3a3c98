// Places its children in rows, starting a new row when one is full; rows run right to left under
// right-to-left layout. Its minimum height is the height its rows took at the last sort.
#pragma once

#include "engine/ui/container.h"

namespace eng {

class FlowContainer : public Container {
  public:
    enum class Alignment { BEGIN, CENTER, END };

    explicit FlowContainer(std::string name = "") : Container(std::move(name)) {}

    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    // Rows laid out at the last sort.
    int line_count() const { return line_count_; }
    std::vector<std::string_view> theme_types() const override { return {"FlowContainer"}; }
    Vec2 get_minimum_size() const override;

  protected:
    void _sort() override;

  private:
    Alignment alignment_ = Alignment::BEGIN;
    float sorted_height_ = 0.0f;
    int line_count_ = 0;
};

}  // namespace eng
