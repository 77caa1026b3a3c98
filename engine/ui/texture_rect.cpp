/*
 * Draws one texture by working out two rectangles, the part of the texture to read and the place
 * to put it, and passing both to the canvas. Each stretch mode adjusts only one of them, starting
 * from the whole texture over the whole control.
 */
#include "engine/ui/texture_rect.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace eng {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
}

Vec2 TextureRect::get_minimum_size() const { return texture_ && !expand_ ? texture_->size() : Vec2(0.0f); }

void TextureRect::_draw(Canvas& canvas) {
    if (!texture_) {
        return;
    }
    Vec2 tex = texture_->size();
    Vec2 box = size();
    Rect2 dest(Vec2(0.0f), box);
    Rect2 source(Vec2(0.0f), tex);
    switch (stretch_) {
        case StretchMode::SCALE:
            break;
        case StretchMode::KEEP:
            dest.size = tex;
            break;
        case StretchMode::KEEP_CENTERED:
            // Flooring keeps the offset whole: a 50 wide texture in a 101 wide box starts at 25,
            // not 25.5. A texture larger than the box gets a negative offset and sticks out on
            // both sides.
            dest = Rect2(glm::floor((box - tex) * 0.5f), tex);
            break;
        case StretchMode::KEEP_ASPECT_CENTERED: {
            // The smaller ratio makes both axes fit: a 50x50 texture in a 200x100 box gets scale 2
            // and is drawn 100x100, starting at x 50.
            float s = std::min(box.x / tex.x, box.y / tex.y);
            Vec2 fitted = tex * s;
            dest = Rect2((box - fitted) * 0.5f, fitted);
            break;
        }
        case StretchMode::KEEP_ASPECT_COVERED: {
            // The larger ratio fills both axes, and the excess is cut from the source: for the
            // same sizes the scale is 4, so a 50x25 strip starting at y 12.5 is read.
            float s = std::max(box.x / tex.x, box.y / tex.y);
            Vec2 shown = box / s;
            source = Rect2((tex - shown) * 0.5f, shown);
            break;
        }
    }
    if (flip_in_rtl_ && is_layout_rtl()) {
        // A negative width draws the texture mirrored about its own rectangle.
        dest = Rect2(Vec2(dest.end().x, dest.position.y), Vec2(-dest.size.x, dest.size.y));
    }
    canvas.draw_texture_rect_region(*texture_, dest, source);
}

}  // namespace eng
