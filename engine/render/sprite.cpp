/*
 * Turns texture, region, offset and centring into target and source rectangles for the canvas; a
 * 64x32 picture centred with no offset starts at (-32, -16).
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"

namespace eng {

Rect2 Sprite::get_rect() const {
    if (!texture_) return {};
    Vec2 size = region_enabled_ ? region_rect_.size : texture_->size();
    Vec2 corner = offset_ - (centered_ ? size * 0.5f : Vec2(0.0f));
    return {corner, size};
}

void Sprite::_draw(Canvas& canvas) {
    if (!texture_) return;
    Rect2 source = region_enabled_ ? region_rect_ : Rect2(Vec2(0.0f), texture_->size());
    canvas.draw_texture_rect_region(*texture_, get_rect(), source);
}

}  // namespace eng
