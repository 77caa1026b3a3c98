/*
 * Turns shapes given in an item's coordinates into vertices in target pixels and passes them to
 * the sprite batch. Transform, modulation and material are state that stays until set again, so
 * they must be in place before the draws they apply to. Textures and rects go out as quads, while
 * circles and arcs fill reserved vertex and index ranges directly. Each draw path also settles
 * whether the batch must first copy the frame for the material.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace eng {

Canvas::Canvas(SpriteBatch& batch) : batch_(batch) {}

void Canvas::set_transform(const Transform2D& transform) {
    transform_ = transform;
    // The determinant is the area scale, so its root is the mean length scale: 2 by 8 gives 16,
    // then 4 pixels a unit. A mirrored transform has a negative determinant, hence fabs.
    float det = transform.x.x * transform.y.y - transform.x.y * transform.y.x;
    pixel_scale_ = std::sqrt(std::fabs(det));
}

// With a material even a colour of zero alpha is drawn, since its shader may compute something
// else from it.
bool Canvas::invisible(std::uint32_t color) const { return material_ == nullptr && (color >> 24) == 0; }

bool Canvas::take_screen_copy() {
    // The flag is cleared only by a draw that reads the screen, so earlier plain draws of the item
    // do not use up its one copy.
    if (!item_started_ || !material_ || !material_->reads_screen()) return false;
    item_started_ = false;
    return true;
}

void Canvas::draw_texture(const Texture& texture, Vec2 position, const Color& modulate) {
    draw_texture_rect_region(texture, {position, texture.size()}, {Vec2(0.0f), texture.size()}, modulate);
}

void Canvas::draw_texture_rect(const Texture& texture, const Rect2& rect, const Color& modulate) {
    draw_texture_rect_region(texture, rect, {Vec2(0.0f), texture.size()}, modulate);
}

void Canvas::draw_texture_rect_region(const Texture& texture, const Rect2& rect, const Rect2& source,
                                      const Color& modulate) {
    std::uint32_t color = SpriteBatch::pack(modulate * modulate_);
    if (invisible(color)) return;
    const Transform2D& t = transform_;
    // The transform is affine, so one transformed corner and the two transformed edges give the
    // other three corners.
    Vec2 ex = t.x * rect.size.x;
    Vec2 ey = t.y * rect.size.y;
    Vec2 corners[4];
    corners[0] = t.xform(rect.position);
    corners[1] = corners[0] + ex;
    corners[2] = corners[1] + ey;
    corners[3] = corners[0] + ey;
    bool copy = take_screen_copy();
    // Reserves no vertices and no indices: the call only carries the copy request, which push_quad
    // has no argument for.
    if (copy) batch_.reserve(texture.storage(), material_, 0, 0, true);
    batch_.push_quad(texture.storage(), material_, corners, texture.uv_of(source), color, rect);
}

void Canvas::draw_rect(const Rect2& rect, const Color& color, bool filled, float width) {
    std::uint32_t c = SpriteBatch::pack(color * modulate_);
    if (invisible(c)) return;
    bool copy = take_screen_copy();
    if (copy) batch_.reserve(nullptr, material_, 0, 0, true);
    auto quad = [&](const Rect2& r, const Rect2& uv) {
        Vec2 corners[4] = {transform_.xform(r.position), transform_.xform({r.end().x, r.position.y}),
                           transform_.xform(r.end()), transform_.xform({r.position.x, r.end().y})};
        batch_.push_quad(nullptr, material_, corners, uv, c, r);
    };
    if (filled) {
        quad(rect, Rect2(0.0f, 0.0f, 1.0f, 1.0f));
        return;
    }
    // Four bands inside the rect's edges; the uv stays across the whole rect so materials see one shape.
    float w = std::min({width, rect.size.x * 0.5f, rect.size.y * 0.5f});
    Vec2 p = rect.position, s = rect.size;
    // For a 100x50 rect with 2 unit bands, the left band starts at uv (0, 0.04) and spans (0.02,
    // 0.92).
    auto band = [&](Rect2 r) { quad(r, {(r.position - p) / s, r.size / s}); };
    band({p, {s.x, w}});
    band({{p.x, p.y + s.y - w}, {s.x, w}});
    // The side bands fit between the top and bottom ones, so no corner is covered twice; a
    // translucent outline would show darker corners otherwise.
    band({{p.x, p.y + w}, {w, s.y - 2.0f * w}});
    band({{p.x + s.x - w, p.y + w}, {w, s.y - 2.0f * w}});
}

int Canvas::auto_points(float radius, float angle) const {
    // About one segment every three pixels of the arc, within sane bounds.
    float length = std::fabs(angle) * radius * pixel_scale_;
    // A full circle of radius 30 at scale 1 is about 188 pixels long and gets 62 segments; one of
    // radius 3 is raised to 8.
    return std::clamp(static_cast<int>(length / 3.0f), 8, 512);
}

void Canvas::draw_circle(Vec2 center, float radius, const Color& color, bool antialiased) {
    if (radius <= 0.0f) return;
    std::uint32_t solid = SpriteBatch::pack(color * modulate_);
    std::uint32_t clear = SpriteBatch::pack((color * modulate_).with_alpha(0.0f));
    // One target pixel in item units: at scale 4 it is 0.25, so a radius of 10 is solid up to
    // 9.875 and fades out at 10.125.
    float feather = antialiased && pixel_scale_ > 0.0f ? 1.0f / pixel_scale_ : 0.0f;
    float inner = std::max(radius - feather * 0.5f, 0.0f);
    float outer = radius + feather * 0.5f;
    int n = auto_points(radius, static_cast<float>(TAU));
    bool fringe = feather > 0.0f;
    // Centre, rim and optional outer rim: 62 segments with a fringe take 125 vertices and 558
    // indices. Both loops below must fill exactly these counts.
    std::uint32_t vcount = 1 + n * (fringe ? 2 : 1);
    std::uint32_t icount = n * 3 + (fringe ? n * 6 : 0);
    bool copy = take_screen_copy();
    BatchVertex* v = batch_.reserve(nullptr, material_, vcount, icount, copy);
    std::uint32_t base = batch_.reserved_base();
    std::uint32_t* idx = batch_.reserved_indices();
    v[0] = {transform_.xform(center), {0.5f, 0.5f}, solid, center};
    for (int k = 0; k < n; ++k) {
        float a = static_cast<float>(TAU) * k / n;
        Vec2 dir(std::cos(a), std::sin(a));
        Vec2 pin = center + dir * inner;
        v[1 + k] = {transform_.xform(pin), Vec2(0.5f) + dir * 0.5f, solid, pin};
        if (fringe) {
            Vec2 pout = center + dir * outer;
            v[1 + n + k] = {transform_.xform(pout), Vec2(0.5f) + dir * 0.5f, clear, pout};
        }
    }
    for (int k = 0; k < n; ++k) {
        // The modulo joins the last segment to the first rim vertex.
        std::uint32_t a = base + 1 + k, b = base + 1 + (k + 1) % n;
        *idx++ = base;
        *idx++ = a;
        *idx++ = b;
        if (fringe) {
            // Outer rim vertices follow all the inner ones, so the partner of a rim vertex lies n
            // further on.
            std::uint32_t ao = a + n, bo = b + n;
            *idx++ = a;
            *idx++ = ao;
            *idx++ = bo;
            *idx++ = a;
            *idx++ = bo;
            *idx++ = b;
        }
    }
}

void Canvas::draw_arc(Vec2 center, float radius, float start_angle, float end_angle, int point_count,
                      const Color& color, float width, bool antialiased) {
    if (radius <= 0.0f || width <= 0.0f || start_angle == end_angle) return;
    // An open arc needs one point more than it has segments. Counts of 1 or less also choose the
    // automatic number, so `ring` gets at least two points and never divides by zero.
    int points = point_count > 1 ? point_count : auto_points(radius, end_angle - start_angle) + 1;
    ring(center, radius, start_angle, end_angle, points, SpriteBatch::pack(color * modulate_), width * 0.5f,
         antialiased);
}

void Canvas::ring(Vec2 center, float radius, float start_angle, float end_angle, int points,
                  std::uint32_t color, float half_width, bool antialiased) {
    // Four circles of vertices across the line: outer fringe, core, core, inner fringe. A line thinner than
    // a pixel keeps a zero-width core and fades its alpha instead, so it still looks that thin.
    float feather = antialiased && pixel_scale_ > 0.0f ? 1.0f / pixel_scale_ : 0.0f;
    float core = std::max(half_width - feather * 0.5f, 0.0f);
    float edge = half_width + feather * 0.5f;
    std::uint32_t core_color = color;
    if (feather > 0.0f && half_width * 2.0f < feather) {
        std::uint32_t a = static_cast<std::uint32_t>((color >> 24) * (half_width * 2.0f / feather));
        core_color = (color & 0x00ffffffu) | (a << 24);
    }
    // Keeps the colour channels, so only alpha changes across the fringe.
    std::uint32_t clear = color & 0x00ffffffu;
    float radii[4] = {radius - edge, radius - core, radius + core, radius + edge};
    std::uint32_t colors[4] = {clear, core_color, core_color, clear};
    int rings = feather > 0.0f ? 4 : 2;
    // Without a fringe only the two core circles are used, entries 1 and 2 of both arrays.
    int first = feather > 0.0f ? 0 : 1;
    bool copy = take_screen_copy();
    std::uint32_t vcount = static_cast<std::uint32_t>(points * rings);
    // Each gap between points holds rings - 1 quads: 10 points with 4 rings give 40 vertices and
    // 162 indices.
    std::uint32_t icount = static_cast<std::uint32_t>((points - 1) * (rings - 1) * 6);
    BatchVertex* v = batch_.reserve(nullptr, material_, vcount, icount, copy);
    std::uint32_t base = batch_.reserved_base();
    std::uint32_t* idx = batch_.reserved_indices();
    for (int k = 0; k < points; ++k) {
        float a = start_angle + (end_angle - start_angle) * k / (points - 1);
        Vec2 dir(std::cos(a), std::sin(a));
        for (int r = 0; r < rings; ++r) {
            // A line wider than its arc's radius allows would have negative inner radii; those
            // vertices collapse onto the centre.
            Vec2 p = center + dir * std::max(radii[first + r], 0.0f);
            float u = static_cast<float>(r) / (rings - 1);
            v[k * rings + r] = {
                transform_.xform(p), {u, static_cast<float>(k) / (points - 1)}, colors[first + r], p};
        }
    }
    // The ends are not joined: a full turn closes because its last point falls on the first.
    for (int k = 0; k + 1 < points; ++k) {
        for (int r = 0; r + 1 < rings; ++r) {
            std::uint32_t a = base + k * rings + r, b = a + rings;
            *idx++ = a;
            *idx++ = b;
            *idx++ = b + 1;
            *idx++ = a;
            *idx++ = b + 1;
            *idx++ = a + 1;
        }
    }
}

}  // namespace eng
