/*
 * Draws three small PNG pictures with cairo: a jigsaw piece in colour, the same piece in near
 * white, and a glowing star. Each drawing function makes its own blank SpriteImage, paints on it
 * through a short-lived cairo context and saves it with write_png. piece_edge adds one side to the
 * current path, piece_path joins four of them into a closed outline, and draw_piece uses that
 * outline for the shadow, the fill and the border. build() makes the folder and then runs the
 * drawings in turn, stopping at the first failure.
 */
#include "tools/contentgen/piece_art_builder.h"

#include <cairo.h>

#include <cmath>

#include "engine/core/log.h"
#include "tools/contentgen/sprite_image.h"

namespace contentgen {

namespace fs = std::filesystem;

namespace {

struct Point {
    double x, y;
};

// One side of the piece from `a` to `b`, walked clockwise: straight, or with a knob out (dir 1) or in (-1).
void piece_edge(cairo_t* cr, Point a, Point b, int dir) {
    // The side's length scales everything below, and the division by it means that `a` and `b`
    // must differ.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const Point u{(b.x - a.x) / length, (b.y - a.y) / length};
    // With y pointing down and the sides walked clockwise, this normal points away from the piece:
    // the top side runs along (1, 0), which gives (0, -1), upwards.
    const Point out{u.y, -u.x};
    // Maps a fraction `t` along the side and a height `h` off it, also a fraction of the length,
    // to canvas coordinates. A `dir` of -1 flips the height, so one set of numbers draws both knob
    // and notch.
    auto at = [&](double t, double h) {
        return Point{a.x + u.x * t * length + out.x * h * dir * length,
                     a.y + u.y * t * length + out.y * h * dir * length};
    };
    auto curve = [&](Point c1, Point c2, Point p) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y); };
    if (dir == 0) {
        cairo_line_to(cr, b.x, b.y);
        return;
    }
    const Point n0 = at(0.38, 0);
    cairo_line_to(cr, n0.x, n0.y);
    // The two curves mirror each other about t = 0.5. The control points beside the tip share its
    // height of 0.24, so the curves meet there without a corner, and the wide ones at 0.28 and
    // 0.72 make the head broader than its neck.
    curve(at(0.41, 0.06), at(0.28, 0.24), at(0.50, 0.24));
    curve(at(0.72, 0.24), at(0.59, 0.06), at(0.62, 0));
    cairo_line_to(cr, b.x, b.y);
}

// The piece outline centred in a square canvas of `size`: knobs out at the top and right, in at the others.
void piece_path(cairo_t* cr, double size) {
    // Half the body's side. At size 256 it is 76.8, so the body spans 51.2 to 204.8 and a knob
    // adds 0.24 * 153.6, about 37, reaching up to y = 14. The rest is margin for the border and
    // the shadow.
    const double s = size * 0.3;
    const double c = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, c - s, c - s);
    piece_edge(cr, {c - s, c - s}, {c + s, c - s}, 1);
    piece_edge(cr, {c + s, c - s}, {c + s, c + s}, 1);
    piece_edge(cr, {c + s, c + s}, {c - s, c + s}, -1);
    piece_edge(cr, {c - s, c + s}, {c - s, c - s}, -1);
    cairo_close_path(cr);
}

bool draw_piece(const fs::path& file, bool coloured) {
    const int size = PieceArtBuilder::PIECE_SIZE;
    SpriteImage image = SpriteImage::blank(size, size);
    cairo_t* cr = cairo_create(image.surface());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drop shadow.
    cairo_save(cr);
    // The shift has to lie between save and restore, or the piece itself would move along with its
    // shadow.
    cairo_translate(cr, 5, 8);
    piece_path(cr, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);

    piece_path(cr, size);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, size * 0.1, 0, size * 0.9);
    if (coloured) {
        cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.84, 0.36);
        cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.96, 0.52, 0.16);
    } else {
        // Near white, so that the scene's tint gives the colour.
        cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 1.0, 1.0);
        cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.84, 0.84, 0.84);
    }
    cairo_set_source(cr, fill);
    // Keeps the path, which the stroke below needs for the border.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go before the context does.
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 9);
    if (coloured) {
        cairo_set_source_rgb(cr, 0.45, 0.2, 0.05);
    } else {
        cairo_set_source_rgb(cr, 0.42, 0.42, 0.42);
    }
    cairo_stroke(cr);
    // A highlight along the upper left.
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double s = size * 0.3, c = size / 2.0;
    cairo_move_to(cr, c - s + 14, c + s * 0.2);
    cairo_line_to(cr, c - s + 14, c - s + 14);
    cairo_line_to(cr, c - s * 0.35, c - s + 14);
    cairo_stroke(cr);
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // all the calls above. It must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        eng::logf("contentgen: cannot draw {}: {}", file.string(), cairo_status_to_string(status));
        return false;
    }
    return image.write_png(file);
}

bool draw_sparkle(const fs::path& file) {
    const int size = PieceArtBuilder::SPARKLE_SIZE;
    const double c = size / 2.0;
    SpriteImage image = SpriteImage::blank(size, size);
    cairo_t* cr = cairo_create(image.surface());
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A four-pointed star over the glow.
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_move_to(cr, c, 1);
    // Both control points sit 3 pixels from the centre, which pulls each side of the star inwards
    // and leaves thin, sharp points.
    cairo_curve_to(cr, c + 3, c - 3, c + 3, c - 3, size - 1, c);
    cairo_curve_to(cr, c + 3, c + 3, c + 3, c + 3, c, size - 1);
    cairo_curve_to(cr, c - 3, c + 3, c - 3, c + 3, 1, c);
    cairo_curve_to(cr, c - 3, c - 3, c - 3, c - 3, c, 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    return image.write_png(file);
}

}  // namespace

PieceArtBuilder::PieceArtBuilder(fs::path content_root) : root_(std::move(content_root)) {}

bool PieceArtBuilder::build() const {
    const fs::path folder = root_ / "assets" / "ui";
    std::error_code ec;
    // The error code keeps this from throwing. A folder that could not be made shows up as a
    // failed write_png.
    fs::create_directories(folder, ec);
    return draw_piece(folder / "puzzle_piece.png", true) &&
           draw_piece(folder / "puzzle_piece_white.png", false) && draw_sparkle(folder / "sparkle.png");
}

}  // namespace contentgen
