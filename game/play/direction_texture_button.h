// An image button that shows another image under right-to-left layout (an arrow that points the way back).
#pragma once

#include <memory>

#include "engine/ui/texture_button.h"

namespace game {

class DirectionTextureButton : public eng::TextureButton {
  public:
    explicit DirectionTextureButton(std::string name = "");

    void set_textures(std::shared_ptr<eng::Texture> ltr, std::shared_ptr<eng::Texture> rtl);

  protected:
    void _layout_direction_changed() override;

  private:
    std::shared_ptr<eng::Texture> ltr_;
    std::shared_ptr<eng::Texture> rtl_;
};

}  // namespace game
