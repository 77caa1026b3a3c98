/*
 * Reads a title image past the texture cache on each call, turns on its mipmaps and gives it to
 * the sprite; a failed load clears the image shown before.
 */
#include "game/title/title_sprite_object.h"

#include "engine/core/log.h"
#include "engine/render/texture_cache.h"

namespace game {

void TitleSpriteObject::load_texture(const std::string& object_name, const std::string& expansion) {
    // The name enters the path unchanged, so the caller passes it in the file's own case.
    const std::string path = "assets/patchworks/" + expansion + "/title_" + object_name + ".png";
    auto texture = eng::TextureCache::load_uncached(path);
    if (texture) {
        texture->storage()->set_mipmaps(true);
    } else {
        eng::log("Failed to load patchwork texture: " + path);
    }
    set_texture(std::move(texture));
}

}  // namespace game
