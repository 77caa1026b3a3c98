// A modal pop-up over everything: while open, the pointer reaches only what it holds and focus stays inside;
// a press beside it closes it. popup_hide comes once for every real close, however it closes.
#pragma once

#include "engine/ui/container.h"

namespace eng {

class PopupPanel : public Container {
  public:
    explicit PopupPanel(std::string name = "");

    // Opens at its present rectangle; opening an open pop-up does nothing.
    void popup();
    // Opens centred in its parent at `size` (or at its minimum size when smaller).
    void popup_centered(Vec2 size = Vec2(0.0f));
    // Closes it (the same as hiding it).
    void close() { hide(); }
    bool is_open() const { return open_; }
    Signal<> popup_hide;

    std::vector<std::string_view> theme_types() const override { return {"PopupPanel"}; }
    Vec2 get_minimum_size() const override;
    void _notification(int what) override;
    void _draw(Canvas& canvas) override;

  protected:
    void _sort() override;

  private:
    bool open_ = false;
};

}  // namespace eng
