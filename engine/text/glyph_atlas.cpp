/*
 * Renders glyphs on demand and packs their coverage into square pages. glyph() looks in the cache
 * first; on a miss render() loads, strokes and rasterises the glyph, and place() finds room for it
 * on the last page. Each page records a revision and the range of rows touched, which the text
 * drawer uses to upload only what changed. When the page limit is reached the whole atlas is
 * emptied, so references from glyph() and page numbers hold only until a later call that adds a
 * glyph.
 */
#include "engine/text/glyph_atlas.h"

#include <ft2build.h>

#include "engine/core/log.h"
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstring>
#include <functional>

namespace eng {

namespace {
constexpr int PADDING = 1;  // keeps bilinear sampling from bleeding a neighbour in
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    h ^= std::hash<unsigned>()(k.index) + 0x9e3779b9 + (h << 6) + (h >> 2);
    // Size and outline are folded into one number; keys that still collide are told apart by Key's
    // equality.
    h ^= std::hash<int>()(k.size * 64 + k.outline) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    pages_.clear();
    // next_revision_ is left alone, so pages made later cannot repeat a revision or id that a
    // texture still remembers.
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
}

const AtlasGlyph& GlyphAtlas::glyph(FontFace& face, unsigned index, int pixel_size, int outline) {
    Key key{&face, index, pixel_size, outline};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    // render() may empty glyphs_ through place(), so it has to finish before the insertion, as it
    // does here. Failed glyphs are stored too, with page -1, so they are not tried and logged at
    // each use.
    return glyphs_.emplace(key, render(face, index, pixel_size, outline)).first->second;
}

void GlyphAtlas::add_page() {
    Page page;
    page.coverage.assign(std::size_t(PAGE_SIZE) * PAGE_SIZE, 0);
    page.revision = ++next_revision_;
    // Ids come from the same growing counter as revisions, so no two pages share one.
    page.id = page.revision;
    pages_.push_back(std::move(page));
}

std::pair<int, int> GlyphAtlas::take_changed_rows(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return {0, 0};
    Page& p = pages_[static_cast<std::size_t>(page)];
    // An untouched page holds top 1024 and bottom 0; the max turns that into the empty range
    // [1024, 1024).
    std::pair<int, int> rows(p.changed_top, std::max(p.changed_top, p.changed_bottom));
    p.changed_top = PAGE_SIZE;
    p.changed_bottom = 0;
    return rows;
}

bool GlyphAtlas::place(int width, int height, int& page, int& x, int& y) {
    // What passes this test is sure to fit on an empty page, so one new page is enough below.
    if (width + PADDING > PAGE_SIZE || height + PADDING > PAGE_SIZE) {
        return false;
    }
    if (pages_.empty()) {
        add_page();
    }
    // A full row closes and the next starts under its tallest glyph. With shelf_x_ at 1000, a
    // glyph 30 wide needs 1031 columns and moves down.
    if (shelf_x_ + width + PADDING > PAGE_SIZE) {
        shelf_y_ += shelf_height_;
        shelf_x_ = 0;
        shelf_height_ = 0;
    }
    if (shelf_y_ + height + PADDING > PAGE_SIZE) {
        if (pages_.size() >= MAX_PAGES) clear();
        add_page();
        // Needed when clear() was not called: the shelf position belongs to the last page, which
        // is now a new one.
        shelf_x_ = shelf_y_ = shelf_height_ = 0;
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += width + PADDING;
    shelf_height_ = std::max(shelf_height_, height + PADDING);
    return true;
}

AtlasGlyph GlyphAtlas::render(FontFace& face, unsigned index, int pixel_size, int outline) {
    AtlasGlyph out;
    face.use_size(pixel_size);
    FT_Face ft = face.handle();
    // Embedded bitmaps are skipped because the stroker below needs an outline.
    if (FT_Load_Glyph(ft, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        logf("GlyphAtlas: cannot load glyph {} of {}", index, face.name());
        return out;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(ft->glyph, &glyph) != 0) {
        return out;
    }
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(ft->glyph->library, &stroker) == 0) {
            // The radius is in 64ths of a pixel, so an outline of 2 is passed as 128.
            FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border only and replaces the glyph, freeing the unstroked one.
            FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
    // On success the outline glyph is freed and replaced by the bitmap, so one FT_Done_Glyph is
    // right on either path.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return out;
    }
    auto* bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmap_glyph->bitmap;
    int width = static_cast<int>(bitmap.width);
    int height = static_cast<int>(bitmap.rows);
    // FreeType measures top upward from the baseline, while y grows downward here.
    out.offset = Vec2(static_cast<float>(bitmap_glyph->left), static_cast<float>(-bitmap_glyph->top));
    int page = 0, x = 0, y = 0;
    if (width > 0 && height > 0) {
        if (!place(width, height, page, x, y)) {
            logf("GlyphAtlas: glyph {} of {} at size {} is larger than an atlas page", index, face.name(),
                 pixel_size);
        } else {
            Page& target = pages_[page];
            for (int row = 0; row < height; ++row) {
                // Rows may be padded, so the source steps by pitch while only width bytes are
                // copied.
                const std::uint8_t* src = bitmap.buffer + row * bitmap.pitch;
                std::memcpy(&target.coverage[(y + row) * PAGE_SIZE + x], src, width);
            }
            target.revision = ++next_revision_;
            target.changed_top = std::min(target.changed_top, y);
            target.changed_bottom = std::max(target.changed_bottom, y + height);
            out.page = page;
            out.rect = Rect2(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                             static_cast<float>(height));
        }
    }
    FT_Done_Glyph(glyph);
    return out;
}

}  // namespace eng
