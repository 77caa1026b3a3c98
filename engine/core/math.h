// Small value types shared by the whole engine: 2D vectors, colours, rectangles and 2D transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace eng {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

// Both constants are doubles, so a float expression that uses them is widened to double.
constexpr double PI = std::numbers::pi;
constexpr double TAU = 2.0 * std::numbers::pi;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBBAA
    static constexpr Color hex(unsigned rgba) {
        // Each byte is shifted down, masked and scaled to 0..1: 0xff800040 gives r 1, g 128/255
        // (about 0.502), b 0 and a 64/255 (about 0.251).
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color& o) const = default;
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

// t is not clamped, so 1.5 goes past b by half the distance from a.
inline Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

struct Rect2 {
    Vec2 position{0.0f, 0.0f};
    Vec2 size{0.0f, 0.0f};

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    Vec2 end() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    // The left and top edges are inside, the right and bottom ones outside, so neighbours sharing
    // an edge don't both claim a point on it. A zero size holds no point.
    bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Strict comparisons: rectangles that only touch along an edge don't intersect.
    bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // The size grows by twice the margin, as both sides move: {10, 10, 20, 20} grown by 2 is {8,
    // 8, 24, 24}.
    Rect2 grow(float by) const { return {position - Vec2(by), size + Vec2(2.0f * by)}; }
    // An empty rectangle still counts through its position, so merging with a default Rect2
    // stretches the result to (0, 0).
    Rect2 merge(const Rect2& o) const {
        Vec2 lo = glm::min(position, o.position);
        Vec2 hi = glm::max(end(), o.end());
        return {lo, hi - lo};
    }
    bool operator==(const Rect2& o) const { return position == o.position && size == o.size; }
};

// Affine 2D transform: columns x, y and the origin, as in x' = x * p.x + y * p.y + origin.
struct Transform2D {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    // Scales first, then rotates, then moves. A quarter turn with scale (2, 1) and position (10,
    // 0) takes the point (1, 0) to (2, 0), then (0, 2), then (10, 2).
    static Transform2D make(float rotation, Vec2 scale, Vec2 position) {
        float c = std::cos(rotation), s = std::sin(rotation);
        Transform2D t;
        t.x = Vec2(c, s) * scale.x;
        t.y = Vec2(-s, c) * scale.y;
        t.origin = position;
        return t;
    }
    Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    // For directions and sizes: the origin is left out.
    Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    // The product applies o first and this transform second, so the order matters.
    Transform2D operator*(const Transform2D& o) const {
        Transform2D t;
        t.x = basis_xform(o.x);
        t.y = basis_xform(o.y);
        t.origin = xform(o.origin);
        return t;
    }
    Transform2D affine_inverse() const {
        float det = x.x * y.y - x.y * y.x;
        // With a zero determinant there is no inverse; the zero factor makes the result send every
        // point to (0, 0) instead of dividing by zero.
        float idet = det != 0.0f ? 1.0f / det : 0.0f;
        Transform2D t;
        t.x = Vec2(y.y, -x.y) * idet;
        t.y = Vec2(-y.x, x.x) * idet;
        // Runs the origin through the inverted axes and negates it, so t.x and t.y must be set
        // first.
        t.origin = -(t.x * origin.x + t.y * origin.y);
        return t;
    }
    float rotation() const { return std::atan2(x.y, x.x); }
    Vec2 scale() const {
        // A negative determinant means a mirror, which is reported on y whichever axis it came
        // from: scale (-1, 1) without rotation reads back as (1, -1) with a half turn, the same
        // matrix.
        float det = x.x * y.y - x.y * y.x;
        return {glm::length(x), det < 0.0f ? -glm::length(y) : glm::length(y)};
    }
    bool operator==(const Transform2D& o) const = default;
};

inline float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace eng
