/*
 * Turns the plan of one patchwork into image files and tables. Each planned instance gets a size
 * and a turn, is drawn from its SVG, sorted into drawing order, laid out as a collage and nudged
 * until the boxes span the target extent exactly. Only then are the sprites, tables, title and,
 * where wanted, the jigsaw written. Positions are in patchwork units and images in pixels, with
 * the sprite scale factor converting between them. One generator feeds the random steps, so
 * reordering them changes the output for a seed.
 */
#include "tools/contentgen/patchwork_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "engine/data/content_table_writer.h"
#include "tools/contentgen/collage_layout.h"
#include "tools/contentgen/sprite_id_maker.h"
#include "tools/contentgen/sprite_image.h"
#include "tools/contentgen/svg_rasterizer.h"

namespace contentgen {

namespace fs = std::filesystem;

namespace {

// Pictures are opaque over about this share of their square, which sets how large they must be to cover it
// all.
constexpr double OPAQUE_SHARE = 0.62;
// All pictures together cover the ground this many times over: enough to leave no bare patches.
constexpr double COVER = 1.35;
// Other sizes reach at most 1.6, or about 1.84 with the spread of a multiple, so the namesake
// stays the largest.
constexpr double NAMESAKE_SIZE = 2.6;
constexpr double PI = 3.14159265358979323846;

struct Box {
    int x0, y0, x1, y1;
};

// Takes the centre in patchwork units and the image size in pixels. Rounding outwards keeps the
// whole image inside: 101 pixels at factor 1 around 0 give -51 to 51.
Box box_of(int cx, int cy, int w, int h, double factor) {
    double hw = w / (2 * factor), hh = h / (2 * factor);
    return {int(std::floor(cx - hw)), int(std::floor(cy - hh)), int(std::ceil(cx + hw)),
            int(std::ceil(cy + hh))};
}

}  // namespace

// One instance on its way from plan to files. object points into plan_, which must not change
// during build; x and y are the image's centre, and box must be recomputed whenever they move.
struct PatchworkBuilder::Placed {
    const PlannedObject* object = nullptr;
    SpriteImage image;
    double size = 0;  // relative size, for the drawing order
    int x = 0, y = 0;
    Box box{};
    std::string sprite;
};

PatchworkBuilder::PatchworkBuilder(const PatchworkTarget& target, const std::vector<PlannedObject>& plan,
                                   const PatchworkEntry& entry, fs::path expansion_dir, std::uint64_t seed)
    : target_(target), plan_(plan), entry_(entry), expansion_dir_(std::move(expansion_dir)), seed_(seed) {}

bool PatchworkBuilder::build(PatchworkReport& report) {
    std::mt19937_64 rng(seed_);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double factor = target_.sprite_scale_factor;

    // Sizes first: small pictures are many, large ones few, the namesake is the largest.
    std::vector<Placed> placed;
    std::vector<double> turns;
    for (const PlannedObject& object : plan_) {
        bool namesake = !object.source->namesake_of.empty();
        // The power of 1.4 pulls the exponent towards 0 and so towards small sizes: a draw of 0
        // gives 0.45, 0.5 about 0.73, and 1 would give 1.6. Instances of a multiple share this
        // base and vary around it.
        double base = namesake ? NAMESAKE_SIZE : 0.45 * std::pow(1.6 / 0.45, std::pow(unit(rng), 1.4));
        for (int i = 0; i < object.instances; ++i) {
            Placed p;
            p.object = &object;
            p.size = object.multiple ? base * (0.85 + 0.3 * unit(rng)) : base;
            placed.push_back(std::move(p));
            double limit = namesake ? 8.0 : 25.0;
            // About three in ten stay upright; the rest turn either way up to the limit, in
            // radians. The index must match the piece's index in placed.
            turns.push_back(unit(rng) < 0.3 ? 0.0 : (unit(rng) * 2 - 1) * limit * PI / 180);
        }
    }
    if (int(placed.size()) != target_.rows) {
        eng::logf("contentgen: {}: {} rows planned, {} wanted", target_.id, placed.size(), target_.rows);
        return false;
    }
    double squares = 0;
    for (const Placed& p : placed) squares += p.size * p.size;
    // Solves OPAQUE_SHARE * squares * scale * scale = COVER * area. For the clownfish's 4133 x
    // 2282 and squares adding up to 300, a relative size of 1 becomes about 262 units.
    const double scale = std::sqrt(COVER * target_.width() * target_.height() / (OPAQUE_SHARE * squares));

    std::map<const ObjectSource*, SvgRasterizer> pictures;
    std::vector<CollagePiece> pieces;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const ObjectSource* source = placed[k].object->source;
        auto it = pictures.find(source);
        if (it == pictures.end()) it = pictures.emplace(source, SvgRasterizer(source->svg)).first;
        if (!it->second.ok()) return false;
        int ox = 0, oy = 0;
        // Drawn at image pixels = patchwork units x factor, so that the closest zoom shows them one to one.
        placed[k].image = it->second.render(placed[k].size * scale * factor, turns[k]).cropped(ox, oy);
        if (placed[k].image.empty()) {
            eng::logf("contentgen: {}: the picture {} drew nothing", target_.id, source->svg.string());
            return false;
        }
    }

    // Drawing order: the namesake at the bottom in the middle, then roughly from large to small so that the
    // small ones are not buried.
    std::vector<double> order_key(placed.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
        bool namesake = !placed[k].object->source->namesake_of.empty();
        // The random factor runs from about 0.70 to 1.42, so a piece of size 0.6 can end up below
        // one of size 1.0, but one of size 0.45 cannot.
        order_key[k] = namesake ? 1e9 : placed[k].size * std::exp(0.35 * (unit(rng) * 2 - 1));
    }
    std::vector<std::size_t> order(placed.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // The keys are fixed beforehand because a comparison that drew random numbers would not give a
    // consistent order.
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return order_key[a] > order_key[b]; });
    std::vector<Placed> drawn;
    for (auto k : order) drawn.push_back(std::move(placed[k]));
    placed.clear();

    for (const Placed& p : drawn)
        pieces.push_back(CollagePiece::from_image(p.image, factor, CollageLayout::CELL));
    CollageLayout layout(target_);
    auto centres = layout.place(pieces, rng);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        drawn[k].x = centres[k].x;
        drawn[k].y = centres[k].y;
        drawn[k].box =
            box_of(drawn[k].x, drawn[k].y, drawn[k].image.width(), drawn[k].image.height(), factor);
    }

    // The outermost boxes are moved out to the exact edges of the extent.
    auto extreme = [&](auto key) {
        return std::min_element(drawn.begin(), drawn.end(),
                                [&](const Placed& a, const Placed& b) { return key(a) < key(b); });
    };
    auto settle = [&](Placed& p, int dx, int dy, auto done) {
        // A step shifts the box by exactly one unit, so the piece stops right on the edge: from
        // -2060 it takes 9 steps to -2069. A piece already at or past the edge stays put, and the
        // cap ends a hopeless move.
        for (int step = 0; step < 4096 && !done(p); ++step) {
            p.x += dx;
            p.y += dy;
            p.box = box_of(p.x, p.y, p.image.width(), p.image.height(), factor);
        }
        return done(p);
    };
    bool edges = settle(*extreme([](const Placed& p) { return p.box.x0; }), -1, 0,
                        [&](const Placed& p) { return p.box.x0 <= target_.x_from; });
    edges = settle(*extreme([](const Placed& p) { return -p.box.x1; }), 1, 0,
                   [&](const Placed& p) { return p.box.x1 >= target_.x_to; }) &&
            edges;
    edges = settle(*extreme([](const Placed& p) { return p.box.y0; }), 0, -1,
                   [&](const Placed& p) { return p.box.y0 <= target_.y_from; }) &&
            edges;
    edges = settle(*extreme([](const Placed& p) { return -p.box.y1; }), 0, 1,
                   [&](const Placed& p) { return p.box.y1 >= target_.y_to; }) &&
            edges;
    for (const Placed& p : drawn) {
        // settle only pushes outwards, so a box that the layout placed beyond the extent has to be
        // caught here.
        if (p.box.x0 < target_.x_from || p.box.x1 > target_.x_to || p.box.y0 < target_.y_from ||
            p.box.y1 > target_.y_to) {
            edges = false;
        }
    }
    if (!edges) {
        eng::logf("contentgen: {}: the boxes do not meet the extent {}..{} x {}..{}", target_.id,
                  target_.x_from, target_.x_to, target_.y_from, target_.y_to);
        return false;
    }

    SpriteIdMaker ids(rng);
    // The id serves as the file name, as s in the object table and as f in the split table, which
    // ties the three together.
    for (Placed& p : drawn) p.sprite = ids.next();

    const fs::path split_dir = expansion_dir_ / "split" / target_.id;
    std::error_code ec;
    fs::create_directories(split_dir, ec);
    if (ec) {
        eng::logf("contentgen: cannot make {}: {}", split_dir.string(), ec.message());
        return false;
    }
    for (const Placed& p : drawn) {
        if (!p.image.write_png(split_dir / (p.sprite + ".png"))) return false;
    }

    // The object table is sorted by name; the instances of a multiple keep a shuffled order among themselves.
    std::vector<const Placed*> by_name;
    for (const Placed& p : drawn) by_name.push_back(&p);
    // Without the shuffle the stable sort would leave the instances in drawing order, roughly from
    // large to small.
    std::shuffle(by_name.begin(), by_name.end(), rng);
    std::stable_sort(by_name.begin(), by_name.end(), [](const Placed* a, const Placed* b) {
        return a->object->source->name < b->object->source->name;
    });
    eng::Json singles = eng::Json::array(), multiples = eng::Json::array();
    for (const PlannedObject& object : plan_)
        (object.multiple ? multiples : singles).push_back(object.source->name);
    eng::Json rows = eng::Json::array();
    for (const Placed* p : by_name) {
        eng::Json row;
        row["n"] = p->object->source->name;
        row["bb"] = {{{"x", p->box.x0}, {"y", p->box.y0}}, {{"x", p->box.x1}, {"y", p->box.y1}}};
        row["s"] = p->sprite;
        rows.push_back(row);
    }
    eng::ContentTableWriter objects;
    objects.add("SINGLES", "list", singles);
    objects.add("MULTIPLES", "list", multiples);
    objects.add("SPRITE_SCALE_FACTOR", "real", factor);
    objects.add_rows("OBJECTS", "list", rows);
    if (!objects.write(expansion_dir_ / (target_.id + "_data"))) return false;

    // Unlike the object table, these rows keep the drawing order, bottom piece first, and give
    // centres instead of corners.
    eng::Json split_rows = eng::Json::array();
    for (const Placed& p : drawn) {
        eng::Json row;
        row["f"] = p.sprite;
        row["x"] = p.x;
        row["y"] = p.y;
        split_rows.push_back(row);
    }
    eng::ContentTableWriter split;
    split.add("ATLAS_COUNT", "int", 1);
    split.add_rows("OBJECTS", "", split_rows);
    if (!split.write(split_dir / "objects_data")) return false;

    if (!write_title(drawn)) return false;
    // The namesake's order key of 1e9 puts it at the front, so the jigsaw is centred on it.
    if (entry_.costs_pieces && !write_jigsaw(drawn, drawn.front().x, drawn.front().y)) return false;

    report.rows = int(drawn.size());
    report.bare_share = layout.bare_share();
    report.bytes = 0;
    for (const auto& file : fs::recursive_directory_iterator(split_dir)) report.bytes += file.file_size();
    for (const char* prefix : {"title_", "jigsaw_"}) {
        // The jigsaw exists only for some patchworks, and fs::file_size throws on a missing file,
        // hence the test.
        fs::path file = expansion_dir_ / (prefix + target_.id + ".png");
        if (fs::exists(file)) report.bytes += fs::file_size(file);
    }
    report.bytes += fs::file_size(expansion_dir_ / (target_.id + "_data"));
    return true;
}

namespace {

// Draws the sprites onto `cr`, whose user space is patchwork units.
void paint_sprites(cairo_t* cr, const auto& placed, double factor) {
    for (const auto& p : placed) {
        cairo_save(cr);
        // Puts the image's centre on (x, y) and scales pixels to units, in agreement with box_of.
        // Restoring afterwards keeps the transforms from adding up.
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1 / factor, 1 / factor);
        cairo_set_source_surface(cr, p.image.surface(), -p.image.width() / 2.0, -p.image.height() / 2.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

}  // namespace

bool PatchworkBuilder::write_title(const std::vector<Placed>& placed) const {
    // A quarter of the picture's size, centred on its origin, so that four times the image lies over the
    // play.
    int w = int(std::ceil(entry_.size_x / 4)), h = int(std::ceil(entry_.size_y / 4));
    SpriteImage title = SpriteImage::blank(w, h);
    if (title.empty()) {
        eng::logf("contentgen: {}: the unlock order gives no size", target_.id);
        return false;
    }
    cairo_t* cr = cairo_create(title.surface());
    cairo_scale(cr, 0.25, 0.25);
    // Cairo applies the later call to the coordinates first: with size_x 4000, x = 0 moves to 2000
    // and is then scaled to pixel 500.
    cairo_translate(cr, entry_.size_x / 2, entry_.size_y / 2);
    paint_sprites(cr, placed, target_.sprite_scale_factor);
    cairo_destroy(cr);
    return title.write_png(expansion_dir_ / ("title_" + target_.id + ".png"));
}

bool PatchworkBuilder::write_jigsaw(const std::vector<Placed>& placed, int focus_x, int focus_y) const {
    // A square around the namesake, small enough that its pictures still read when cut into 81 pieces.
    double side = std::min(1800.0, 0.8 * std::min(target_.width(), target_.height()));
    // For the clownfish, focus_x 0 gives -900, while 1500 would give 600 and is held at 2064 -
    // 1800 = 264.
    double x0 = std::clamp(focus_x - side / 2, double(target_.x_from), target_.x_to - side);
    double y0 = std::clamp(focus_y - side / 2, double(target_.y_from), target_.y_to - side);
    SpriteImage jigsaw = SpriteImage::blank(JIGSAW_SIZE, JIGSAW_SIZE);
    cairo_t* cr = cairo_create(jigsaw.surface());
    std::uint32_t c = entry_.background;
    cairo_set_source_rgb(cr, (c >> 24) / 255.0, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_scale(cr, JIGSAW_SIZE / side, JIGSAW_SIZE / side);
    cairo_translate(cr, -x0, -y0);
    paint_sprites(cr, placed, target_.sprite_scale_factor);
    cairo_destroy(cr);
    return jigsaw.write_png(expansion_dir_ / ("jigsaw_" + target_.id + ".png"));
}

}  // namespace contentgen
