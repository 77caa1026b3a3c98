// One patchwork's title image, loaded on demand past the cache, for the solved puzzle's picture.
#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace game {

class TitleSpriteObject : public eng::Sprite {
  public:
    using Sprite::Sprite;

    // Loads assets/patchworks/<expansion>/title_<object_name>.png as its image; no image (logged) on failure.
    void load_texture(const std::string& object_name, const std::string& expansion);
    void destroy_texture() { set_texture(nullptr); }
};

}  // namespace game
