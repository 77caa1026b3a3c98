/*
 * Builds textures as rectangles within a shared storage: from_image covers a whole new one,
 * sub_region narrows a parent's rectangle, and uv_of turns texture pixels into storage
 * coordinates.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

namespace eng {

std::shared_ptr<Texture> Texture::from_image(Image image, std::string name) {
    Vec2 size(image.width(), image.height());
    auto storage = std::make_shared<TextureStorage>(std::move(image), std::string{});
    return std::make_shared<Texture>(std::move(storage), Rect2(Vec2(0.0f), size), std::move(name));
}

std::shared_ptr<Texture> Texture::sub_region(const std::shared_ptr<Texture>& parent, Rect2 region) {
    if (!parent) {
        log("Texture region: no parent texture");
        return nullptr;
    }
    // Clamping both corners keeps the overlap: x 50 to 80 in a parent 64 wide becomes 50 to 64. A
    // region wholly outside ends up with zero size.
    Vec2 lo = glm::clamp(region.position, Vec2(0.0f), parent->size());
    Vec2 hi = glm::clamp(region.end(), Vec2(0.0f), parent->size());
    Rect2 in_storage(parent->region().position + lo, glm::max(hi - lo, Vec2(0.0f)));
    return std::make_shared<Texture>(parent->storage_, in_storage, parent->name_);
}

Texture::Texture(std::shared_ptr<TextureStorage> storage, Rect2 region, std::string name)
    : storage_(std::move(storage)), region_(region), name_(std::move(name)) {}

Rect2 Texture::uv_of(const Rect2& pixels) const {
    Vec2 full(storage_->size());
    if (full.x <= 0.0f || full.y <= 0.0f) return Rect2();
    // Pixel 16 of a region starting at 32 in a 64 wide storage gives u = 0.75.
    return {(region_.position + pixels.position) / full, pixels.size / full};
}

}  // namespace eng
