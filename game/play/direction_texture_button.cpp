/*
 * Holds two images and picks one by layout direction, choosing again when either the images or the
 * direction change.
 */
#include "game/play/direction_texture_button.h"

namespace game {

DirectionTextureButton::DirectionTextureButton(std::string name) : eng::TextureButton(std::move(name)) {}

void DirectionTextureButton::set_textures(std::shared_ptr<eng::Texture> ltr,
                                          std::shared_ptr<eng::Texture> rtl) {
    ltr_ = std::move(ltr);
    rtl_ = std::move(rtl);
    _layout_direction_changed();
}

void DirectionTextureButton::_layout_direction_changed() {
    // Without a right-to-left image, the left-to-right one serves both directions.
    set_texture_normal(is_layout_rtl() && rtl_ ? rtl_ : ltr_);
}

}  // namespace game
