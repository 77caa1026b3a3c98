// A button with a caption (and an optional icon) over its state style; its minimum size fits the caption.
#pragma once

#include <memory>

#include "engine/text/text_layout.h"
#include "engine/ui/base_button.h"

namespace eng {

class Texture;

class Button : public BaseButton {
  public:
    explicit Button(std::string name = "", std::string text = "");

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    const std::shared_ptr<Texture>& icon() const { return icon_; }
    void set_icon(std::shared_ptr<Texture> icon);
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment alignment) { alignment_ = alignment; }

    std::vector<std::string_view> theme_types() const override { return {"Button"}; }
    Vec2 get_minimum_size() const override;
    TextLayout& layout() const;
    // The caption colour for the present look state.
    Color font_color() const;
    void _draw(Canvas& canvas) override;

  protected:
    void _theme_changed() override { update_minimum_size(); }
    void _layout_direction_changed() override { update_minimum_size(); }
    // Room on the right (left under right-to-left) that a subclass keeps for an indicator.
    virtual float indicator_width() const { return 0.0f; }
    // Where the caption's first line starts, in the button's own units.
    Vec2 caption_origin() const;
    Vec2 icon_size() const;

  private:
    std::string text_;
    std::shared_ptr<Texture> icon_;
    HorizontalAlignment alignment_ = HorizontalAlignment::CENTER;
    mutable TextLayout layout_;
};

}  // namespace eng
