// Decodes a picture's sprite images on worker threads straight into a few large atlas pages, so that the
// whole picture draws in one or two calls. The workers have finished when `build` returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Texture;
}

namespace game {

class PatchworkAtlas {
  public:
    // Within what graphics cards of this generation take; the largest picture (whale, 44 million pixels)
    // fills two.
    static constexpr int PAGE_WIDTH = 8192;
    static constexpr int MAX_PAGE_HEIGHT = 4096;
    // From this many pixels on, a picture is shared out over two pages at least, so that two threads make
    // them at once: clearing fresh memory is what takes longest.
    static constexpr double SPLIT_PIXELS = 8.0e6;
    // Transparent pixels between neighbours, so filtering never bleeds one sprite into the next.
    static constexpr int PADDING = 2;
    static constexpr int MAX_THREADS = 8;

    struct Placement {
        int page = -1;
        eng::Vec2i position{0, 0};
        eng::Vec2i size{0, 0};
    };

    // Where images of these sizes go: each page holds a run of consecutive images (drawing order), so the
    // picture draws in one call per page; runs that need several pages share them out about evenly. An
    // image too large for a page gets a page of its own.
    static std::vector<Placement> pack(const std::vector<eng::Vec2i>& sizes,
                                       std::vector<eng::Vec2i>& page_sizes);

    // One texture per file, in order: a region of a page, or null where the file could not be read as a PNG.
    // `threads` 0 takes the machine's cores, at most MAX_THREADS.
    static std::vector<std::shared_ptr<eng::Texture>> build(const std::vector<std::string>& files,
                                                            int threads = 0);
};

}  // namespace game
