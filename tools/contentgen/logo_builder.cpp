/*
 * Draws a logo of fixed size with cairo and writes it as a PNG. The title is measured, shrunk if
 * it is too wide, and painted from back to front: shadow, dark outline, white rim, colours, gloss.
 * The band, the subtitle and two discs follow. One cairo context carries font, path, source and
 * line settings from step to step, so the order of calls matters beyond what covers what.
 */
#include "tools/contentgen/logo_builder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "tools/contentgen/sprite_image.h"

namespace contentgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr const char* FACE = "Noto Sans";

// Lays `text` out at `size` and returns its ink width and the pen's start for it to be centred on `cx`.
double centred_start(cairo_t* cr, const std::string& text, double size, double cx, double& ink_width) {
    // Face and size stay selected on `cr` after the return; the `cairo_text_path` calls that
    // follow rely on them.
    cairo_select_font_face(cr, FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    ink_width = extents.width;
    // The ink begins `x_bearing` to the right of the pen. For `cx` 800, a width of 1000 and a
    // bearing of 20 the pen starts at 280, and the ink runs from 300 to 1300.
    return cx - extents.width / 2 - extents.x_bearing;
}

}  // namespace

LogoBuilder::LogoBuilder(std::string title, std::string subtitle, std::vector<std::uint32_t> colours)
    : title_(std::move(title)), subtitle_(std::move(subtitle)), colours_(std::move(colours)) {}

bool LogoBuilder::build(const std::filesystem::path& file) const {
    // The gradient and the discs index the list by its size minus one, which would wrap round for
    // an empty list.
    if (colours_.empty()) {
        eng::logf("contentgen: the logo {} needs at least one colour", file.string());
        return false;
    }
    SpriteImage image = SpriteImage::blank(WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(image.surface());
    // Round joins keep the wide strokes from shooting out in spikes at sharp letter corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The name, as large as fits, its baseline a little above the middle.
    double ink = 0;
    double size = 330;
    double x = centred_start(cr, title_, size, WIDTH / 2.0, ink);
    // Leaves 60 pixels free on each side: ink of 1850 scales the size by 1480 / 1850 to 264.
    // Measuring again is needed both for the new pen start and to select the smaller size on `cr`.
    if (ink > WIDTH - 120) {
        size *= (WIDTH - 120) / ink;
        x = centred_start(cr, title_, size, WIDTH / 2.0, ink);
    }
    const double baseline = 330;

    // Shadow: the outlined letters, dark and offset, in widening translucent strokes.
    for (int k = 3; k >= 1; --k) {
        // `cairo_stroke` uses up the path, so each round lays the letters again. The widths are
        // 76, 64 and 52; where all three overlap, the shadow reaches about 41% opacity.
        cairo_new_path(cr);
        cairo_move_to(cr, x + 10, baseline + 16);
        cairo_text_path(cr, title_.c_str());
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.1, 0.16);
        cairo_set_line_width(cr, 40 + k * 12);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, title_.c_str());
    cairo_set_source_rgb(cr, 0.13, 0.11, 0.24);
    cairo_set_line_width(cr, 40);
    // A stroke lies half outside the letter's edge: this one reaches out 20 pixels and the white
    // one 8, which leaves a dark rim of 12. The path is preserved because the fills below need it
    // too.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);

    // The fill runs through the colours, letter by letter across the word, shaded top to bottom.
    cairo_pattern_t* across = cairo_pattern_create_linear(x, 0, x + ink, 0);
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const std::uint32_t c = colours_[i];
        // Five colours sit at 0, 0.25, 0.5, 0.75 and 1. A single one is placed at 0 to avoid
        // dividing zero by zero.
        const double at = colours_.size() == 1 ? 0.0 : double(i) / double(colours_.size() - 1);
        // Colours are packed as 0xRRGGBBAA, and the alpha byte is ignored here.
        cairo_pattern_add_color_stop_rgb(across, at, (c >> 24) / 255.0, ((c >> 16) & 0xFF) / 255.0,
                                         ((c >> 8) & 0xFF) / 255.0);
    }
    cairo_set_source(cr, across);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(across);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline);
    cairo_pattern_add_color_stop_rgba(gloss, 0.0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gloss, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(gloss, 1.0, 0, 0, 0, 0.18);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);

    // The expansion's name on a stitched band under the word.
    double sub_ink = 0;
    const double sub_size = 78;
    // Switches the context to the subtitle's size, so the title has to be finished by now.
    const double sub_x = centred_start(cr, subtitle_, sub_size, WIDTH / 2.0, sub_ink);
    const double band_w = sub_ink + 150, band_h = 112, band_y = 392;
    const double band_x = (WIDTH - band_w) / 2;
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.1, 0.25);
    cairo_rectangle(cr, band_x + 8, band_y + 10, band_w, band_h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.13, 0.11, 0.24);
    cairo_rectangle(cr, band_x, band_y, band_w, band_h);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 3);
    const double dashes[] = {12.0, 9.0};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_rectangle(cr, band_x + 12, band_y + 12, band_w - 24, band_h - 24);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Puts the baseline about 28 pixels below the band's middle, so that capitals look centred in
    // height.
    cairo_move_to(cr, sub_x, band_y + band_h / 2 + sub_size * 0.36);
    cairo_text_path(cr, subtitle_.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // A small piece mark at each end of the band, the game's token.
    for (double side : {-1.0, 1.0}) {
        // Centred 4 pixels beyond the band's end, so each disc covers the corner region where band
        // and background meet.
        const double cx = WIDTH / 2.0 + side * (band_w / 2 + 4), cy = band_y + band_h / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 30, 0, 2 * PI);
        cairo_set_source_rgb(cr, 0.13, 0.11, 0.24);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 21, 0, 2 * PI);
        const std::uint32_t c = colours_[side < 0 ? 0 : colours_.size() - 1];
        cairo_set_source_rgb(cr, (c >> 24) / 255.0, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0);
        cairo_fill(cr);
    }

    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers all the steps. It has to be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        eng::logf("contentgen: cannot draw the logo {}: {}", file.string(), cairo_status_to_string(status));
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return image.write_png(file);
}

}  // namespace contentgen
