// Loads images by content path once and hands out the same texture until it is released.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

namespace eng {

class TextureCache {
  public:
    // The cached texture of a content path; null (with one log line naming the file) when it cannot be read.
    static std::shared_ptr<Texture> load(std::string_view content_path);
    // A fresh texture every call, never kept by the cache.
    static std::shared_ptr<Texture> load_uncached(std::string_view content_path);
    // Drops the cache's hold; holders of the texture keep it alive until they let go.
    static void release(std::string_view content_path);
    static void clear();
    static bool contains(std::string_view content_path);

  private:
    static std::unordered_map<std::string, std::shared_ptr<Texture>>& entries();
};

}  // namespace eng
