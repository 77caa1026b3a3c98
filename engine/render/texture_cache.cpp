#include "engine/render/texture_cache.h"

#include "engine/platform/content_root.h"

namespace eng {

std::unordered_map<std::string, std::shared_ptr<Texture>>& TextureCache::entries() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> map;
    return map;
}

std::shared_ptr<Texture> TextureCache::load(std::string_view content_path) {
    auto& map = entries();
    if (auto it = map.find(std::string(content_path)); it != map.end()) return it->second;
    auto texture = load_uncached(content_path);
    // Failures are not cached: a file written later (a fresh screenshot, say) should load then.
    if (texture) map.emplace(std::string(content_path), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::load_uncached(std::string_view content_path) {
    std::string file = content_file(content_path).string();
    auto image = Image::load_png(file);
    if (!image) return nullptr;
    Vec2 size(image->width(), image->height());
    auto storage = std::make_shared<TextureStorage>(std::move(*image), file);
    // Nothing reads a picture's pixels after upload: they are let go, and read from the file again should a
    // new GL context need them.
    storage->set_reload([file]() -> std::optional<Image> { return Image::load_png(file); });
    return std::make_shared<Texture>(std::move(storage), Rect2(Vec2(0.0f), size), std::string(content_path));
}

void TextureCache::release(std::string_view content_path) { entries().erase(std::string(content_path)); }

void TextureCache::clear() { entries().clear(); }

bool TextureCache::contains(std::string_view content_path) {
    return entries().count(std::string(content_path)) > 0;
}

}  // namespace eng
