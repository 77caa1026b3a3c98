// A button drawn as images: one texture per look state (normal, hover, pressed, disabled, focused).
#pragma once

#include <memory>

#include "engine/ui/base_button.h"

namespace eng {

class Texture;

class TextureButton : public BaseButton {
  public:
    explicit TextureButton(std::string name = "");

    void set_texture_normal(std::shared_ptr<Texture> t);
    void set_texture_hover(std::shared_ptr<Texture> t) { hover_ = std::move(t); }
    void set_texture_pressed(std::shared_ptr<Texture> t) { pressed_ = std::move(t); }
    void set_texture_disabled(std::shared_ptr<Texture> t) { disabled_ = std::move(t); }
    // Drawn over the others while the button has the focus.
    void set_texture_focused(std::shared_ptr<Texture> t) { focused_ = std::move(t); }
    const std::shared_ptr<Texture>& texture_normal() const { return normal_; }
    // On: the textures stretch over the control and set no minimum size.
    void set_ignore_texture_size(bool ignore);

    std::vector<std::string_view> theme_types() const override { return {"TextureButton"}; }
    Vec2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

  private:
    std::shared_ptr<Texture> normal_, hover_, pressed_, disabled_, focused_;
    bool ignore_size_ = false;
};

}  // namespace eng
