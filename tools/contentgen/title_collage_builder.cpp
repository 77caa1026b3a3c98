/*
 * Paints a collage of title images on a quilt and writes a scene file that places a hidden sprite
 * over each of them. read_entries() turns the unlock order into names and colours, and build()
 * does the rest from those. The placements are worked out once and used for both the painting and
 * the scene, which is what keeps the two aligned. One random generator runs through the slots, the
 * shuffle and the quilt in that order, so an added or removed draw changes everything chosen after
 * it.
 */
#include "tools/contentgen/title_collage_builder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/log.h"
#include "engine/data/atomic_file.h"
#include "tools/contentgen/sprite_image.h"

namespace contentgen {

namespace fs = std::filesystem;

namespace {

constexpr double PI = 3.14159265358979323846;
// The card around a title image, in picture pixels.
constexpr double CARD_BORDER = 9.0;

// Channels run from 0 to 1, as cairo takes them.
struct Rgb {
    double r, g, b;
};

// Reads 0xRRGGBBAA and drops the alpha: 0xFF800040 becomes 1.0, 0.502, 0.0.
Rgb rgb_of(std::uint32_t rgba) {
    return {(rgba >> 24) / 255.0, ((rgba >> 16) & 0xFF) / 255.0, ((rgba >> 8) & 0xFF) / 255.0};
}

// A factor below 1 darkens and keeps the proportions between the channels.
Rgb shade(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Accepts "#" with six or eight hex digits in either case, and leaves `out` untouched on failure.
bool parse_colour(const nlohmann::json& value, std::uint32_t& out) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint32_t rgba = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const int d = (c >= '0' && c <= '9')   ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                               : -1;
        if (d < 0) return false;
        rgba = rgba * 16 + std::uint32_t(d);
    }
    // Six digits get a full alpha byte appended: "#FF8000" becomes 0xFF8000FF.
    out = text.size() == 7 ? (rgba << 8) | 0xFF : rgba;
    return true;
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts a separate sub-path, so no line is drawn from an earlier point to the first arc.
    // Cairo itself adds the straight sides between the arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// The mean of the palette: the backdrop's colour, so the cloth the quilt lies on is of its own colours.
Rgb mean_colour(const std::vector<Rgb>& palette) {
    Rgb sum{0, 0, 0};
    for (const Rgb& c : palette) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
    // An empty palette gives black instead of a division by zero.
    const double n = double(std::max<std::size_t>(1, palette.size()));
    return {sum.r / n, sum.g / n, sum.b / n};
}

// The plain backdrop over the whole picture, then the binding: a darker strip round the quilt, stitched.
void paint_backdrop_and_binding(cairo_t* cr, Rgb backdrop) {
    const double side = TitleCollageBuilder::PICTURE_SIDE;
    set_colour(cr, backdrop);
    cairo_rectangle(cr, 0, 0, side, side);
    cairo_fill(cr);
    const double band = TitleCollageBuilder::BACKDROP_BAND;
    const double binding = TitleCollageBuilder::BINDING;
    const Rgb strip = shade(backdrop, 0.72);
    set_colour(cr, strip);
    // Filled as a whole square, not a frame: the quilt is painted later, starting at the binding's
    // inner edge.
    cairo_rectangle(cr, band, band, side - 2 * band, side - 2 * band);
    cairo_fill(cr);
    set_colour(cr, shade(strip, 0.7), 0.8);
    cairo_set_line_width(cr, 2.0);
    const double dashes[] = {7.0, 6.0};
    cairo_set_dash(cr, dashes, 2, 0);
    // The stitches run along the middle of the binding, the same distance from all four sides of
    // the picture.
    const double seam = band + binding / 2;
    cairo_rectangle(cr, seam, seam, side - 2 * seam, side - 2 * seam);
    cairo_stroke(cr);
    // The dash pattern is context state and would carry over to later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A quilt of squares and half-square triangles in the patchworks' own colours, stitched along each seam,
// inside the binding.
void paint_quilt(cairo_t* cr, const std::vector<Rgb>& palette, std::mt19937_64& rng) {
    constexpr int SQUARES = TitleCollageBuilder::QUILT_SQUARES;
    const double step = double(TitleCollageBuilder::QUILT_SIDE) / SQUARES;
    // The quilt's top left corner lies just inside the backdrop band and the binding.
    const double inset = TitleCollageBuilder::BACKDROP_BAND + TitleCollageBuilder::BINDING;
    // The palette must not be empty, or size() - 1 would wrap round to a huge index.
    // read_entries() sees to that by refusing an empty entry list and entries without colours.
    std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int row = 0; row < SQUARES; ++row) {
        for (int col = 0; col < SQUARES; ++col) {
            const double x = inset + col * step, y = inset + row * step;
            const Rgb base = shade(palette[pick(rng)], 0.93);
            set_colour(cr, base);
            cairo_rectangle(cr, x, y, step, step);
            cairo_fill(cr);
            // About 45 squares in 100 are split. A split square takes two more draws from the
            // generator than a plain one, so changing this share alters the squares that follow as
            // well.
            if (unit(rng) < 0.45) {
                // Half-square triangle: a darker half, cut along one diagonal.
                set_colour(cr, shade(palette[pick(rng)], 0.8));
                const bool rising = unit(rng) < 0.5;
                // Both cuts start at the bottom left corner. A rising one darkens the half below
                // the diagonal from bottom left to top right, the other the half below the
                // diagonal from top left to bottom right.
                cairo_move_to(cr, x, y + step);
                cairo_line_to(cr, x + step, rising ? y : y + step);
                cairo_line_to(cr, rising ? x + step : x, rising ? y + step : y);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            // The seam's stitches, a little inside the square.
            set_colour(cr, shade(base, 0.62), 0.7);
            cairo_set_line_width(cr, 2.0);
            const double dashes[] = {7.0, 6.0};
            cairo_set_dash(cr, dashes, 2, 0);
            // Moved in by 6 on each side, so the width and height shrink by 12.
            cairo_rectangle(cr, x + 6, y + 6, step - 12, step - 12);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
}

// The position is an offset in picture pixels from the picture's centre, and the rotation is in
// radians. The scale stays 1 until build() knows the size of the title image.
struct Placement {
    double x = 0, y = 0, rotation = 0, scale = 1;
};

// Four slots near the middle, the rest on an outer ring, each jittered and turned a little.
std::vector<Placement> slots(std::size_t count, std::mt19937_64& rng) {
    std::uniform_real_distribution<double> jitter(-30.0, 30.0);
    // In radians, so at most about 18 degrees either way.
    std::uniform_real_distribution<double> turn(-0.32, 0.32);
    std::vector<Placement> out;
    // With four entries or fewer all of them go to the middle and the outer ring is empty.
    const std::size_t inner = std::min<std::size_t>(4, count);
    const std::size_t outer = count - inner;
    for (std::size_t i = 0; i < inner; ++i) {
        // The inner slots sit on the diagonals, a quarter turn apart: the first is near (219, 219)
        // before jitter.
        const double a = PI / 4 + i * PI / 2;
        // Values in a braced list are evaluated from left to right, so the draws come in a fixed
        // order: x, y, turn. As arguments of an ordinary call their order would be up to the
        // compiler.
        out.push_back({310 * std::cos(a) + jitter(rng), 310 * std::sin(a) + jitter(rng), turn(rng), 1});
    }
    for (std::size_t i = 0; i < outer; ++i) {
        // Spreads the ring evenly whatever the count. With 12 entries, 8 are outside, 45 degrees
        // apart and starting at 22.5, which keeps them off the inner diagonals.
        const double a = PI / 8 + i * 2 * PI / double(outer);
        out.push_back({760 * std::cos(a) + jitter(rng), 760 * std::sin(a) + jitter(rng), turn(rng), 1});
    }
    return out;
}

// Drops each underscore and raises the letter after it, so "title_background" becomes
// "titleBackground".
std::string camel_case(const std::string& snake) {
    std::string out;
    bool upper = false;
    for (char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast is needed because toupper is undefined for negative char values.
        out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

// Raises the first letter and leaves the rest, underscores included: "red_fox" becomes "Red_fox".
std::string capitalised(std::string name) {
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string hex_colour(std::uint32_t rgba) { return fmt::format("#{:08X}", rgba); }

}  // namespace

TitleCollageBuilder::TitleCollageBuilder(std::string expansion, fs::path content_root, std::uint64_t seed)
    : expansion_(std::move(expansion)), root_(std::move(content_root)), seed_(seed) {}

// Appends to `out` as it goes, so after a failure the list may hold the entries before the bad one
// and should not be used.
bool TitleCollageBuilder::read_entries(const fs::path& unlock_order, std::vector<Entry>& out) {
    std::ifstream in(unlock_order);
    // Parsing with exceptions off gives a discarded value on bad JSON, which the check below
    // catches along with a file that did not open.
    nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || doc.is_discarded() || !doc.contains("patchwork_unlock_order") ||
        !doc["patchwork_unlock_order"].is_array()) {
        eng::logf("contentgen: {} is no unlock order with a \"patchwork_unlock_order\" list",
                  unlock_order.string());
        return false;
    }
    for (const auto& item : doc["patchwork_unlock_order"]) {
        Entry entry;
        entry.name = item.value("patchwork_name", "");
        // Entries without a name and the one called "final" are passed over before their colours
        // are looked at, so they need none.
        if (entry.name.empty() || entry.name == "final") continue;
        // An empty list is refused too, because build() paints the card in the first colour.
        if (!item.contains("colors") || !item["colors"].is_array() || item["colors"].empty()) {
            eng::logf("contentgen: {}: entry \"{}\" has no \"colors\" list", unlock_order.string(),
                      entry.name);
            return false;
        }
        for (const auto& colour : item["colors"]) {
            std::uint32_t value = 0;
            if (!parse_colour(colour, value)) {
                eng::logf("contentgen: {}: entry \"{}\": a colour is not \"#RRGGBB\" or \"#RRGGBBAA\"",
                          unlock_order.string(), entry.name);
                return false;
            }
            entry.colors.push_back(value);
        }
        out.push_back(std::move(entry));
    }
    if (out.empty()) {
        eng::logf("contentgen: {} names no playable patchwork", unlock_order.string());
        return false;
    }
    return true;
}

// Expects entries as read_entries() delivers them: at least one, each with a colour. All title
// images are loaded before any painting, so a missing one ends the build with no file written.
bool TitleCollageBuilder::build(const std::vector<Entry>& entries) const {
    // The seed alone fixes the generator's sequence. The distributions and the shuffle are left to
    // the standard library, so another library may turn the same seed into a different picture.
    std::mt19937_64 rng(seed_ * 7919u + 17u);
    std::vector<SpriteImage> titles;
    std::vector<Rgb> palette;
    for (const Entry& entry : entries) {
        const fs::path file = root_ / "assets" / "patchworks" / expansion_ / ("title_" + entry.name + ".png");
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        // Cairo reports failure through the surface's status, not a null pointer, and even a
        // failed surface is handed back for destruction.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            eng::logf("contentgen: cannot read the title image {}", file.string());
            return false;
        }
        // The SpriteImage takes over the surface and destroys it when the last copy goes.
        titles.emplace_back(surface);
        // Repeated colours are kept, so one shared by several patchworks weighs more in the
        // backdrop's mean and is picked more often for the quilt.
        for (std::uint32_t c : entry.colors) palette.push_back(rgb_of(c));
    }

    std::vector<Placement> places = slots(entries.size(), rng);
    // Without this the first four entries would always get the middle slots. From here on
    // places[i] belongs to entries[i].
    std::shuffle(places.begin(), places.end(), rng);

    SpriteImage picture = SpriteImage::blank(PICTURE_SIDE, PICTURE_SIDE);
    cairo_t* cr = cairo_create(picture.surface());
    paint_backdrop_and_binding(cr, mean_colour(palette));
    paint_quilt(cr, palette, rng);
    const double half = PICTURE_SIDE / 2.0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SpriteImage& title = titles[i];
        // A reference, so that the scale set here is still there when the scene's sprites are
        // written.
        Placement& p = places[i];
        p.scale = OBJECT_LONG_SIDE / std::max(title.width(), title.height());
        const double w = title.width() * p.scale, h = title.height() * p.scale;
        cairo_save(cr);
        cairo_translate(cr, half + p.x, half + p.y);
        cairo_rotate(cr, p.rotation);
        // A soft shadow, then a card in the patchwork's own background colour, as the play shows it.
        for (int k = 4; k >= 1; --k) {
            // Four faint layers, the largest first. Where all overlap they add up to about 25
            // percent (1 - 0.93^4), and fewer layers towards the edge make it fade.
            cairo_set_source_rgba(cr, 0.12, 0.1, 0.08, 0.07);
            // Each step of k grows the rectangle by 2 pixels on every side, hence k * 4 on the
            // width and height. The 6 and 9 push the shadow right and down in the card's own
            // turned frame.
            rounded_rect(cr, -w / 2 - CARD_BORDER - k * 2 + 6, -h / 2 - CARD_BORDER - k * 2 + 9,
                         w + 2 * CARD_BORDER + k * 4, h + 2 * CARD_BORDER + k * 4, 14 + k * 2);
            cairo_fill(cr);
        }
        // The white border shows because the coloured rectangle that follows is smaller by
        // CARD_BORDER on each side.
        cairo_set_source_rgb(cr, 1, 1, 1);
        rounded_rect(cr, -w / 2 - CARD_BORDER, -h / 2 - CARD_BORDER, w + 2 * CARD_BORDER, h + 2 * CARD_BORDER,
                     12);
        cairo_fill(cr);
        set_colour(cr, rgb_of(entries[i].colors.front()));
        cairo_rectangle(cr, -w / 2, -h / 2, w, h);
        cairo_fill(cr);
        // The image exactly where its sprite will lie: centred, turned, then scaled.
        cairo_scale(cr, p.scale, p.scale);
        // The offset is in the image's own pixels, since the scale is already in force, and puts
        // the image's middle on the slot.
        cairo_set_source_surface(cr, title.surface(), -title.width() / 2.0, -title.height() / 2.0);
        // The filter belongs to the current source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Takes back the shift, turn and scale, so the next title starts from the picture's own
        // axes.
        cairo_restore(cr);
    }
    cairo_destroy(cr);

    const std::string scene_name = "title_background_" + expansion_;
    // One relative path serves both as the place to save the picture and as the scene's texture,
    // so the two cannot drift apart.
    const std::string picture_path = "assets/title/" + scene_name + ".png";
    std::error_code ec;
    // Errors are not looked at here; a folder that could not be made lets the write into it fail.
    fs::create_directories(root_ / "assets" / "title", ec);
    fs::create_directories(root_ / "data" / expansion_, ec);
    // The picture goes first, so the scene is not written when its texture could not be.
    if (!picture.write_png(root_ / picture_path)) return false;

    using nlohmann::json;
    json children = json::array();
    // The cover lies over the picture and under the title objects, so a shown title object stays visible
    // on the cover's colour. It covers all that the collage draws, backdrop included.
    constexpr double REACH = BACKDROP_HALF_SIDE;
    // The scene's origin is the picture's centre, so a square of twice REACH starting at -REACH is
    // centred on it. The colour has an alpha of zero, which makes the cover start out invisible.
    // In these nested braces, a list made up of pairs that begin with a string becomes a JSON
    // object and any other list an array, so the brace depth matters.
    children.push_back(
        {{"type", "Control"},
         {"name", "HideBackgroundControl"},
         {"properties",
          {{"position", {-REACH, -REACH}}, {"size", {2 * REACH, 2 * REACH}}, {"mouse_filter", "ignore"}}},
         {"children",
          {{{"type", "ColorRect"},
            {"name", "HideBackgroundRect"},
            {"properties",
             {{"size", {2 * REACH, 2 * REACH}},
              {"color", hex_colour(0xFFFFFF00)},
              {"mouse_filter", "ignore"}}}}}}});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Takes the offset as it is, while the painting added half the picture's side, because the
        // scene counts from the centre and the picture from its corner.
        const Placement& p = places[i];
        // No image: a title object loads its own when a slide needs it.
        children.push_back({{"type", "Sprite"},
                            {"name", "Title" + capitalised(entries[i].name)},
                            {"properties",
                             {{"position", {p.x, p.y}},
                              {"rotation", p.rotation},
                              {"scale", {p.scale, p.scale}},
                              {"visible", false}}}});
    }
    // The region is given in picture pixels, with its middle at the picture's middle. If the
    // picture were 2000 wide and REACH 1500, it would start at -500 and be 3000 wide.
    json scene = {
        {"scene", 1},
        {"root",
         {{"type", "TitleBackground"},
          {"name", camel_case(scene_name)},
          {"properties",
           {{"texture", picture_path},
            // A region past the picture's edges: the clamped edge texels draw the backdrop out to REACH.
            {"region_enabled", true},
            {"region_rect", {half - REACH, half - REACH, 2 * REACH, 2 * REACH}},
            {"patchwork_expansion", expansion_},
            {"title_scale", TITLE_SCALE}}},
          {"children", children}}}};
    // This JSON type sorts its keys, so the file lists them alphabetically and not in the order
    // above.
    return eng::AtomicFile::write(root_ / "data" / expansion_ / scene_name, scene.dump(1) + "\n");
}

}  // namespace contentgen
