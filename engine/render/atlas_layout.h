// Where images go on atlas pages: runs of consecutive images share a page, so that a picture drawn in that
// order draws in one call per page.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {

class AtlasLayout {
  public:
    // Within what graphics cards of this generation take; the largest picture (whale, 44 million pixels)
    // fills two.
    static constexpr int PAGE_WIDTH = 8192;
    static constexpr int MAX_PAGE_HEIGHT = 4096;
    // About this many pixels a page at most: images are shared out over as many pages as that takes, so
    // that one page goes to the GPU while the next still decodes, and making a page's texture (which the
    // driver clears) never holds up a frame for long.
    static constexpr double PAGE_PIXELS = 4.0e6;
    // Transparent pixels between neighbours, so filtering never bleeds one image into the next.
    static constexpr int PADDING = 2;

    struct Placement {
        int page = -1;
        Vec2i position{0, 0};
        Vec2i size{0, 0};
    };

    // Where images of these sizes go: each page holds a run of consecutive images (drawing order), so the
    // picture draws in one call per page; runs that need several pages share them out about evenly. Within
    // a page the images go wherever they pack tightest, and the page is just large enough for them: every
    // page is a texture with its mipmaps held in memory. An image too large for a page gets a page of its
    // own; an empty size gets no place (page -1).
    static std::vector<Placement> pack(const std::vector<Vec2i>& sizes, std::vector<Vec2i>& page_sizes);
};

}  // namespace eng
