// An image ready for drawing: GL storage shared by its sub-regions (atlases, render-target pictures).
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture_storage.h"

namespace eng {

class Texture {
  public:
    // A texture of a whole image; `name` is what error messages and the cache call it.
    static std::shared_ptr<Texture> from_image(Image image, std::string name = {});
    // A region of another texture's pixels; the region is clipped to the parent.
    static std::shared_ptr<Texture> sub_region(const std::shared_ptr<Texture>& parent, Rect2 region);
    Texture(std::shared_ptr<TextureStorage> storage, Rect2 region, std::string name);

    int width() const { return static_cast<int>(region_.size.x); }
    int height() const { return static_cast<int>(region_.size.y); }
    Vec2 size() const { return region_.size; }
    // Where this texture lies in its storage, in pixels.
    const Rect2& region() const { return region_; }
    const std::string& name() const { return name_; }
    TextureStorage* storage() const { return storage_.get(); }
    // Texture coordinates in the storage of a pixel rectangle of this texture.
    Rect2 uv_of(const Rect2& pixels) const;

  private:
    std::shared_ptr<TextureStorage> storage_;
    Rect2 region_;
    std::string name_;
};

}  // namespace eng
