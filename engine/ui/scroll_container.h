// Shows a part of one larger child and scrolls it: by the wheel, by code, and to whatever control inside it
// takes the focus.
#pragma once

#include "engine/ui/container.h"

namespace eng {

class ScrollContainer : public Container {
  public:
    explicit ScrollContainer(std::string name = "");

    float scroll_vertical() const { return scroll_.y; }
    float scroll_horizontal() const { return scroll_.x; }
    void set_scroll_vertical(float value);
    void set_scroll_horizontal(float value);
    // Off by default: the content is as wide as the container.
    void set_horizontal_enabled(bool enabled);
    void set_vertical_enabled(bool enabled);
    bool follow_focus() const { return follow_focus_; }
    void set_follow_focus(bool follow) { follow_focus_ = follow; }
    // Scrolls as little as needed to show `control` whole (it must lie inside this container).
    void ensure_control_visible(Control* control);
    // How far the content can scroll on each axis.
    Vec2 max_scroll() const;

    std::vector<std::string_view> theme_types() const override { return {"ScrollContainer"}; }
    Vec2 get_minimum_size() const override;
    bool clips_contents() const override { return true; }
    void _gui_input(InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _enter_tree() override;

  protected:
    void _sort() override;

  private:
    Control* content() const;
    Vec2 content_size() const;

    Vec2 scroll_{0.0f};
    bool horizontal_ = false;
    bool vertical_ = true;
    bool follow_focus_ = true;
};

}  // namespace eng
