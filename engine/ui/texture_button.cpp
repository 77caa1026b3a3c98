/*
 * Draws a button from one texture chosen by the draw mode, with the focus texture laid over it.
 * The normal texture is both the last fallback for each state and the source of the minimum size,
 * so only changes to it or to the ignore flag ask for a new minimum size.
 */
#include "engine/ui/texture_button.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace eng {

TextureButton::TextureButton(std::string name) : BaseButton(std::move(name)) {}

void TextureButton::set_texture_normal(std::shared_ptr<Texture> t) {
    normal_ = std::move(t);
    update_minimum_size();
}

void TextureButton::set_ignore_texture_size(bool ignore) {
    ignore_size_ = ignore;
    update_minimum_size();
}

Vec2 TextureButton::get_minimum_size() const {
    return normal_ && !ignore_size_ ? normal_->size() : Vec2(0.0f);
}

void TextureButton::_draw(Canvas& canvas) {
    // Points at the member rather than copying the shared_ptr; starting at normal_ means the
    // NORMAL case has nothing to do.
    const std::shared_ptr<Texture>* pick = &normal_;
    switch (draw_mode()) {
        case DrawMode::HOVER:
            pick = hover_ ? &hover_ : &normal_;
            break;
        case DrawMode::PRESSED:
        case DrawMode::HOVER_PRESSED:
            // Without a pressed texture, a press shows the hover one if set, otherwise the normal
            // one.
            pick = pressed_ ? &pressed_ : (hover_ ? &hover_ : &normal_);
            break;
        case DrawMode::DISABLED:
            pick = disabled_ ? &disabled_ : &normal_;
            break;
        case DrawMode::NORMAL:
            break;
    }
    Rect2 whole(Vec2(0.0f), size());
    // normal_ may itself be null; then nothing is drawn for the state, but the focus texture still
    // can be.
    if (*pick) {
        canvas.draw_texture_rect(**pick, whole);
    }
    if (has_focus() && focused_) {
        canvas.draw_texture_rect(*focused_, whole);
    }
}

}  // namespace eng
