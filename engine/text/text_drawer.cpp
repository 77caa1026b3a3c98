#include "engine/text/text_drawer.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace eng {

namespace {

struct PageTexture {
    unsigned revision = ~0u;
    unsigned page_id = 0;
    std::shared_ptr<Texture> texture;
};

// A replaced page texture may still sit in this frame's batch: it lives on until two frames later.
void retire(std::shared_ptr<Texture> texture) {
    static std::vector<std::pair<std::uint64_t, std::shared_ptr<Texture>>> retired;
    SceneTree* tree = SceneTree::current();
    std::uint64_t now = tree ? tree->frame_count() : 0;
    if (tree) {
        std::erase_if(retired, [&](const auto& r) { return r.first + 2 <= now; });
    }
    if (texture) {
        retired.emplace_back(now, std::move(texture));
    }
}

// White pixels whose alpha is the coverage (premultiplied), so that the canvas colour tints them.
void coverage_rows(const std::vector<std::uint8_t>& coverage, int first, int count, std::uint8_t* to) {
    const std::uint8_t* from = coverage.data() + std::size_t(first) * GlyphAtlas::PAGE_SIZE;
    for (std::size_t i = 0, n = std::size_t(count) * GlyphAtlas::PAGE_SIZE; i < n; ++i) {
        std::memset(to + i * 4, from[i], 4);
    }
}

Image coverage_image(const std::vector<std::uint8_t>& coverage) {
    Image image(GlyphAtlas::PAGE_SIZE, GlyphAtlas::PAGE_SIZE);
    coverage_rows(coverage, 0, GlyphAtlas::PAGE_SIZE, image.pixels().data());
    return image;
}

// A page's texture: rows that glyphs were added to go to it in place; a page the atlas made afresh gets a
// new texture.
const Texture* page_texture(int page) {
    static std::vector<PageTexture> textures;
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const auto& pages = atlas.pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    if (textures.size() < pages.size()) {
        textures.resize(pages.size());
    }
    PageTexture& entry = textures[page];
    const GlyphAtlas::Page& now = pages[static_cast<std::size_t>(page)];
    if (entry.texture && entry.revision == now.revision) return entry.texture.get();
    // Glyphs are only ever added to a page, so the texels drawn earlier in this frame stay as they were.
    if (entry.texture && entry.page_id == now.id && entry.texture->storage()->gl_id() != 0) {
        auto [top, bottom] = atlas.take_changed_rows(page);
        if (bottom > top) {
            std::vector<std::uint8_t> rows(std::size_t(bottom - top) * GlyphAtlas::PAGE_SIZE * 4);
            coverage_rows(now.coverage, top, bottom - top, rows.data());
            entry.texture->storage()->upload_rows(rows.data(), std::size_t(GlyphAtlas::PAGE_SIZE) * 4, top,
                                                  bottom - top);
        }
        entry.revision = now.revision;
        return entry.texture.get();
    }
    atlas.take_changed_rows(page);
    retire(std::move(entry.texture));
    entry.texture =
        Texture::from_image(coverage_image(now.coverage), "glyph atlas page " + std::to_string(page));
    entry.texture->storage()->set_premultiplied(true);
    // Only a new GL context reads these pixels again; the coverage makes them anew then.
    entry.texture->storage()->set_reload([page]() -> std::optional<Image> {
        const auto& pages_now = GlyphAtlas::shared().pages();
        if (page >= static_cast<int>(pages_now.size())) return std::nullopt;
        return coverage_image(pages_now[static_cast<std::size_t>(page)].coverage);
    });
    entry.revision = now.revision;
    entry.page_id = now.id;
    return entry.texture.get();
}

void draw_pass(Canvas& canvas, const ShapedLine& line, int pixel_size, Vec2 baseline, const Color& color,
               int outline) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Render every glyph first: a page texture is made once for all the glyphs the line adds.
    for (const ShapedGlyph& g : line.glyphs) {
        if (g.face) {
            atlas.glyph(*g.face, g.index, pixel_size, outline);
        }
    }
    for (const ShapedGlyph& g : line.glyphs) {
        if (!g.face) {
            continue;
        }
        const AtlasGlyph& a = atlas.glyph(*g.face, g.index, pixel_size, outline);
        const Texture* texture = page_texture(a.page);
        if (!texture) {
            continue;
        }
        Vec2 at(std::round(baseline.x + g.x + a.offset.x), std::round(baseline.y + g.y + a.offset.y));
        canvas.draw_texture_rect_region(*texture, Rect2(at, a.rect.size), a.rect, color);
    }
}

}  // namespace

void TextDrawer::draw_line(Canvas& canvas, const ShapedLine& line, int pixel_size, Vec2 top_left,
                           const Color& color, int outline, const Color& outline_color) {
    Vec2 baseline(top_left.x, top_left.y + line.ascent);
    if (outline > 0 && outline_color.a > 0.0f) {
        draw_pass(canvas, line, pixel_size, baseline, outline_color, outline);
    }
    draw_pass(canvas, line, pixel_size, baseline, color, 0);
}

}  // namespace eng
