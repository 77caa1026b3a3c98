#include "engine/text/text_drawer.h"

#include <cmath>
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

// White pixels whose alpha is the coverage, so that the canvas colour tints them.
Image coverage_image(const std::vector<std::uint8_t>& coverage) {
    Image image(GlyphAtlas::PAGE_SIZE, GlyphAtlas::PAGE_SIZE);
    std::vector<std::uint8_t>& px = image.pixels();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        px[i * 4 + 0] = 255;
        px[i * 4 + 1] = 255;
        px[i * 4 + 2] = 255;
        px[i * 4 + 3] = coverage[i];
    }
    return image;
}

// A page's texture, remade when the page grew.
const Texture* page_texture(int page) {
    static std::vector<PageTexture> textures;
    const auto& pages = GlyphAtlas::shared().pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    if (textures.size() < pages.size()) {
        textures.resize(pages.size());
    }
    PageTexture& entry = textures[page];
    if (entry.revision != pages[page].revision || !entry.texture) {
        Image image = coverage_image(pages[page].coverage);
        retire(std::move(entry.texture));
        entry.texture = Texture::from_image(std::move(image), "glyph atlas page " + std::to_string(page));
        entry.revision = pages[page].revision;
        // Only a new GL context reads these pixels again; the coverage makes them anew then.
        entry.texture->storage()->set_reload([page]() -> std::optional<Image> {
            const auto& now = GlyphAtlas::shared().pages();
            if (page >= static_cast<int>(now.size())) return std::nullopt;
            return coverage_image(now[static_cast<std::size_t>(page)].coverage);
        });
    }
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
