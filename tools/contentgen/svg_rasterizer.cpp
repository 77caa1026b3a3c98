/*
 * Loads an SVG once with librsvg and draws it on request into a fresh SpriteImage. The constructor
 * settles the picture's proportions and keeps the handle only if they are usable, so ok() also
 * means that render() has a positive size to divide by.
 */
#include "tools/contentgen/svg_rasterizer.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "engine/core/log.h"

namespace contentgen {

SvgRasterizer::SvgRasterizer(const std::filesystem::path& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
    if (!handle) {
        eng::logf("contentgen: cannot read the picture {}: {}", svg.string(), error ? error->message : "?");
        if (error) g_error_free(error);
        return;
    }
    gboolean has_width = false, has_height = false, has_viewbox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewbox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_viewbox,
                                         &viewbox);
    // The viewBox wins over the width and height. The units do not matter, as render() scales the
    // longer side to the size asked for and uses the other in proportion.
    if (has_viewbox && viewbox.width > 0 && viewbox.height > 0) {
        width_ = viewbox.width;
        height_ = viewbox.height;
    } else if (has_width && has_height && width.length > 0 && height.length > 0) {
        width_ = width.length;
        height_ = height.length;
    } else {
        eng::logf("contentgen: the picture {} has neither a viewBox nor a size", svg.string());
        g_object_unref(handle);
        return;
    }
    // Set last, so a picture without a usable size leaves ok() false.
    handle_.reset(handle, [](RsvgHandle* h) { g_object_unref(h); });
}

SpriteImage SvgRasterizer::render(double long_side, double radians) const {
    if (!handle_) return {};
    double k = long_side / std::max(width_, height_);
    double w = width_ * k, h = height_ * k;
    // Absolute values make the bounding box right for a turn into any quadrant.
    double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // The turned box rounded up, plus a spare pixel on each side. A 200 x 100 picture at long side
    // 100 becomes 100 x 50; turned by 45 degrees it needs 106.07, so the canvas is 109 both ways.
    int canvas_w = int(std::ceil(w * c + h * s)) + 2;
    int canvas_h = int(std::ceil(w * s + h * c)) + 2;
    SpriteImage image = SpriteImage::blank(canvas_w, canvas_h);
    if (image.empty()) return {};
    cairo_t* cr = cairo_create(image.surface());
    // Cairo applies these to the drawing last one first: the picture's middle goes to the origin,
    // is turned there, then moves to the middle of the canvas.
    cairo_translate(cr, canvas_w / 2.0, canvas_h / 2.0);
    cairo_rotate(cr, radians);
    cairo_translate(cr, -w / 2, -h / 2);
    RsvgRectangle viewport{0, 0, w, h};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_document(handle_.get(), cr, &viewport, &error);
    // Released before the check, so the failure path does not leak it.
    cairo_destroy(cr);
    if (!drawn) {
        eng::logf("contentgen: cannot draw a picture: {}", error ? error->message : "?");
        if (error) g_error_free(error);
        return {};
    }
    cairo_surface_flush(image.surface());
    return image;
}

}  // namespace contentgen
