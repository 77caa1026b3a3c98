// Shows a texture in the control's rectangle: stretched, scaled to fit or cover, or at its own size centred.
#pragma once

#include <memory>

#include "engine/ui/control.h"

namespace eng {

class Texture;

class TextureRect : public Control {
  public:
    enum class StretchMode { SCALE, KEEP, KEEP_CENTERED, KEEP_ASPECT_CENTERED, KEEP_ASPECT_COVERED };

    explicit TextureRect(std::string name = "");
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    StretchMode stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode) { stretch_ = mode; }
    // Off: the texture's size is the minimum size; on: the control may be any size.
    void set_expand(bool expand);
    // Drawn mirrored left to right under right-to-left layout.
    void set_flip_in_rtl(bool flip) { flip_in_rtl_ = flip; }

    Vec2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

  private:
    std::shared_ptr<Texture> texture_;
    StretchMode stretch_ = StretchMode::SCALE;
    bool expand_ = false;
    bool flip_in_rtl_ = false;
};

}  // namespace eng
