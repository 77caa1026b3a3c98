// Glyph bitmaps rendered by FreeType and packed into pages of one coverage image each, for drawing text.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_face.h"

namespace eng {

// Where a rendered glyph lies in the atlas and how it sits against the pen position.
struct AtlasGlyph {
    int page = -1;      // -1: nothing to draw (a space)
    Rect2 rect;         // pixels within the page
    Vec2 offset{0, 0};  // top left of the bitmap from the pen position on the baseline
};

class GlyphAtlas {
  public:
    static constexpr int PAGE_SIZE = 1024;
    // Text in every script at many sizes would fill page after page: past this many the atlas starts
    // afresh, and the glyphs still in use are rendered again as they are asked for.
    static constexpr std::size_t MAX_PAGES = 4;

    struct Page {
        std::vector<std::uint8_t> coverage;  // PAGE_SIZE * PAGE_SIZE bytes, rows top to bottom
        // Changes on every glyph added, and never comes back (not even after the atlas starts afresh), so
        // an uploaded copy knows when it is stale.
        unsigned revision = 0;
        // Unique to this page: a page made after the atlas started afresh is another page.
        unsigned id = 0;
        // Rows that glyphs were added to since `take_changed_rows`: [changed_top, changed_bottom).
        int changed_top = PAGE_SIZE;
        int changed_bottom = 0;
    };

    // The glyph at a pixel size, rendered on first use; `outline` > 0 gives the glyph's outline of that
    // width.
    const AtlasGlyph& glyph(FontFace& face, unsigned index, int pixel_size, int outline = 0);
    const std::vector<Page>& pages() const { return pages_; }
    // The rows of a page that glyphs were added to since the last call, [first, second); empty when none.
    std::pair<int, int> take_changed_rows(int page);
    std::size_t glyph_count() const { return glyphs_.size(); }
    void clear();

    // The atlas every label draws from.
    static GlyphAtlas& shared();

  private:
    struct Key {
        FontFace* face;
        unsigned index;
        int size;
        int outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    AtlasGlyph render(FontFace& face, unsigned index, int pixel_size, int outline);
    bool place(int width, int height, int& page, int& x, int& y);
    void add_page();

    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::vector<Page> pages_;
    // Shelf packing: rows of the last page, filled left to right.
    int shelf_x_ = 0;
    int shelf_y_ = 0;
    int shelf_height_ = 0;
    unsigned next_revision_ = 0;
};

}  // namespace eng
