/*
 * Draws a box in two passes. draw() grows the rectangle by the expand margins and limits the
 * radii, fills the centre through fill_rounded(), then lays the border over it as four straight
 * bands and four corner arcs. Sides are stored left, top, right, bottom and corners clockwise from
 * the top left, and both passes index by that order. Drawing changes no member, so one style can
 * serve many controls.
 */
#include "engine/ui/style_box_flat.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/ui/record_fields.h"

namespace eng {

// A missing or malformed field keeps the value its member already has, so a record need only name
// what differs.
void StyleBoxFlat::read(const nlohmann::json& record, std::string_view label) {
    read_common(record, label);
    record_fields::read_color(record, label, "bg_color", bg_color_);
    record_fields::read_color(record, label, "border_color", border_color_);
    record_fields::read_sides(record, label, "border_width", border_width_);
    record_fields::read_corners(record, label, "corner_radius", corner_radius_);
    record_fields::read_sides(record, label, "expand_margin", expand_margin_);
    record_fields::read_bool(record, label, "draw_center", draw_center_);
}

void StyleBoxFlat::set_border_width_all(float width) {
    for (float& w : border_width_) {
        w = width;
    }
}

void StyleBoxFlat::set_corner_radius_all(float radius) {
    for (float& r : corner_radius_) {
        r = radius;
    }
}

void StyleBoxFlat::set_expand_margin_all(float margin) {
    for (float& m : expand_margin_) {
        m = margin;
    }
}

namespace {

constexpr float HALF_PI = static_cast<float>(PI / 2.0);

// A filled rectangle with rounded corners (radii top left, top right, bottom right, bottom left), drawn from
// pieces that never overlap, so a translucent colour stays even.
void fill_rounded(Canvas& canvas, const Rect2& r, const float radius[4], const Color& color) {
    if (r.size.x <= 0.0f || r.size.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // No radius may pass half the shorter side, or opposite corners would overlap: in a 40 x 20
    // box a radius of 15 becomes 10.
    float limit = std::min(r.size.x, r.size.y) * 0.5f;
    float rad[4];
    for (int i = 0; i < 4; ++i) {
        rad[i] = clampf(radius[i], 0.0f, limit);
    }
    float x0 = r.position.x, y0 = r.position.y, x1 = r.end().x, y1 = r.end().y;
    float top = std::max(rad[CORNER_TOP_LEFT], rad[CORNER_TOP_RIGHT]);
    float bottom = std::max(rad[CORNER_BOTTOM_LEFT], rad[CORNER_BOTTOM_RIGHT]);
    // Drops empty pieces, which arise whenever corners are square or neighbouring radii are equal.
    auto rect = [&](float ax, float ay, float bx, float by) {
        if (bx > ax && by > ay) {
            canvas.draw_rect(Rect2(ax, ay, bx - ax, by - ay), color);
        }
    };
    // The full-width middle lies between the larger top radius and the larger bottom one; the
    // pieces after it fill the two strips left over.
    rect(x0, y0 + top, x1, y1 - bottom);
    rect(x0 + rad[CORNER_TOP_LEFT], y0, x1 - rad[CORNER_TOP_RIGHT], y0 + top);
    // Fills below a corner that is smaller than its neighbour. With top radii 4 and 10 the strip
    // is 10 high and this piece covers the left 4 units from 4 down to 10; its counterpart on the
    // right is empty.
    rect(x0, y0 + rad[CORNER_TOP_LEFT], x0 + rad[CORNER_TOP_LEFT], y0 + top);
    rect(x1 - rad[CORNER_TOP_RIGHT], y0 + rad[CORNER_TOP_RIGHT], x1, y0 + top);
    rect(x0 + rad[CORNER_BOTTOM_LEFT], y1 - bottom, x1 - rad[CORNER_BOTTOM_RIGHT], y1);
    rect(x0, y1 - bottom, x0 + rad[CORNER_BOTTOM_LEFT], y1 - rad[CORNER_BOTTOM_LEFT]);
    rect(x1 - rad[CORNER_BOTTOM_RIGHT], y1 - bottom, x1, y1 - rad[CORNER_BOTTOM_RIGHT]);
    struct Quarter {
        Vec2 centre;
        float radius, start;
    };
    // Entries follow the order of `radius`. With y pointing down, angles grow clockwise from the
    // right, so the top-left quarter runs from PI to 3/2 PI.
    const Quarter quarters[4] = {
        {{x0 + rad[0], y0 + rad[0]}, rad[0], static_cast<float>(PI)},
        {{x1 - rad[1], y0 + rad[1]}, rad[1], 3.0f * HALF_PI},
        {{x1 - rad[2], y1 - rad[2]}, rad[2], 0.0f},
        {{x0 + rad[3], y1 - rad[3]}, rad[3], HALF_PI},
    };
    for (const Quarter& q : quarters) {
        if (q.radius > 0.0f) {
            // A ring from the centre out to the radius is the quarter disc.
            canvas.draw_arc(q.centre, q.radius * 0.5f, q.start, q.start + HALF_PI, 0, color, q.radius, true);
        }
    }
}

}  // namespace

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const {
    // The box may paint outside `rect` without affecting content_rect(): at x 10 and width 100,
    // expand margins of 5 left and right give x 5 and width 110.
    Rect2 r(rect.position - Vec2(expand_margin_[SIDE_LEFT], expand_margin_[SIDE_TOP]),
            rect.size + Vec2(expand_margin_[SIDE_LEFT] + expand_margin_[SIDE_RIGHT],
                             expand_margin_[SIDE_TOP] + expand_margin_[SIDE_BOTTOM]));
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) {
        return;
    }
    float limit = std::min(r.size.x, r.size.y) * 0.5f;
    float rad[4];
    for (int i = 0; i < 4; ++i) {
        rad[i] = clampf(corner_radius_[i], 0.0f, limit);
    }
    const float* bw = border_width_;
    // A fully transparent border counts as none, so the centre then fills the whole box.
    bool border = border_color_.a > 0.0f && (bw[0] > 0.0f || bw[1] > 0.0f || bw[2] > 0.0f || bw[3] > 0.0f);
    if (draw_center_) {
        Rect2 inner = r;
        float inner_rad[4];
        std::copy(rad, rad + 4, inner_rad);
        if (border) {
            // Each side moves in by its own border width. Borders thicker than the box bring the
            // size to zero or below, and fill_rounded() then draws nothing.
            inner = Rect2(r.position + Vec2(bw[SIDE_LEFT], bw[SIDE_TOP]),
                          r.size - Vec2(bw[SIDE_LEFT] + bw[SIDE_RIGHT], bw[SIDE_TOP] + bw[SIDE_BOTTOM]));
            float b = std::max({bw[0], bw[1], bw[2], bw[3]});
            for (float& v : inner_rad) {
                // A radius of 10 inside a border of 4 leaves 6, which is also the inner edge of
                // the border's arc.
                v = std::max(v - b, 0.0f);
            }
        }
        fill_rounded(canvas, inner, inner_rad, bg_color_);
    }
    if (!border) {
        return;
    }
    float x0 = r.position.x, y0 = r.position.y, x1 = r.end().x, y1 = r.end().y;
    auto band = [&](float ax, float ay, float bx, float by) {
        if (bx > ax && by > ay) {
            canvas.draw_rect(Rect2(ax, ay, bx - ax, by - ay), border_color_);
        }
    };
    // Bands run only between the corners, which are left to the arcs: in a box 100 wide with top
    // radii 10 and 20, the top band spans 10 to 80.
    band(x0 + rad[0], y0, x1 - rad[1], y0 + bw[SIDE_TOP]);
    band(x0 + rad[3], y1 - bw[SIDE_BOTTOM], x1 - rad[2], y1);
    band(x0, y0 + rad[0], x0 + bw[SIDE_LEFT], y1 - rad[3]);
    band(x1 - bw[SIDE_RIGHT], y0 + rad[1], x1, y1 - rad[2]);
    // Corner arcs have a single thickness, that of the widest side.
    float b = std::max({bw[0], bw[1], bw[2], bw[3]});
    const Vec2 centres[4] = {{x0 + rad[0], y0 + rad[0]},
                             {x1 - rad[1], y0 + rad[1]},
                             {x1 - rad[2], y1 - rad[2]},
                             {x0 + rad[3], y1 - rad[3]}};
    const float starts[4] = {static_cast<float>(PI), 3.0f * HALF_PI, 0.0f, HALF_PI};
    for (int i = 0; i < 4; ++i) {
        if (rad[i] > 0.0f) {
            // The stroke is centred on its radius, so moving in by half its width puts the outer
            // edge on the corner: radius 10 and border 4 give an arc at 8 that covers 6 to 10.
            // min() keeps a thick border from reaching past the arc's centre.
            float w = std::min(b, rad[i]);
            canvas.draw_arc(centres[i], rad[i] - w * 0.5f, starts[i], starts[i] + HALF_PI, 0, border_color_,
                            w, true);
        }
    }
}

}  // namespace eng
