#include "engine/render/atlas_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace eng {

namespace {

using Placement = AtlasLayout::Placement;
constexpr int PAD = AtlasLayout::PADDING;
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();
// What the largest page leaves for boxes: a box is an image and the padding on its right and below it; the
// page adds the padding along its left and top edges.
const Vec2i ROOM = Vec2i(AtlasLayout::PAGE_WIDTH, AtlasLayout::MAX_PAGE_HEIGHT) - PAD;

bool fits_a_page(Vec2i size) {
    return size.x + 2 * PAD <= AtlasLayout::PAGE_WIDTH && size.y + 2 * PAD <= AtlasLayout::MAX_PAGE_HEIGHT;
}

double pixels(Vec2i size) { return double(size.x) * size.y; }

// From (x0, y0) up to, not including, (x1, y1).
struct Box {
    int x0, y0, x1, y1;
    bool holds(const Box& o) const { return (o.x0 >= x0) & (o.y0 >= y0) & (o.x1 <= x1) & (o.y1 <= y1); }
    bool meets(const Box& o) const { return (o.x0 < x1) & (o.x1 > x0) & (o.y0 < y1) & (o.y1 > y0); }
    bool touches(const Box& o) const { return (o.x0 <= x1) & (o.x1 >= x0) & (o.y0 <= y1) & (o.y1 >= y0); }
    bool operator==(const Box& o) const { return (x0 == o.x0) & (y0 == o.y0) & (x1 == o.x1) & (y1 == o.y1); }
};

enum class Rule {
    BEST_SHORT_SIDE,  // where a box leaves the least on its tighter side: fills a page of fixed size well
    BOTTOM_LEFT,      // as high up as it goes, then as far left: a page as low as it can be for its width
};

// A page's empty space as all its largest empty rectangles, which may overlap.
class FreeSpace {
  public:
    void reset(Vec2i size) {
        free_.clear();
        free_.push_back({0, 0, size.x, size.y});
    }

    std::optional<Vec2i> find(Vec2i size, Rule rule) const {
        const Box* best = nullptr;
        int best_a = 0, best_b = 0;
        for (const Box& f : free_) {
            const int w = f.x1 - f.x0 - size.x, h = f.y1 - f.y0 - size.y;
            if (w < 0 || h < 0) continue;
            const int a = rule == Rule::BEST_SHORT_SIDE ? std::min(w, h) : f.y0;
            const int b = rule == Rule::BEST_SHORT_SIDE ? std::max(w, h) : f.x0;
            if (!best || a < best_a || (a == best_a && b < best_b)) {
                best = &f;
                best_a = a;
                best_b = b;
            }
        }
        if (!best) return std::nullopt;
        return Vec2i(best->x0, best->y0);
    }

    // Pieces narrower or lower than `least` can hold none of the boxes still to come: they are left out.
    void take(const Box& used, Vec2i least) {
        fresh_.clear();
        touching_.clear();
        for (std::size_t i = 0; i < free_.size();) {
            const Box f = free_[i];
            if (!f.meets(used)) {
                if (f.touches(used)) touching_.push_back(f);
                ++i;
                continue;
            }
            if (used.x0 - f.x0 >= least.x) fresh_.push_back({f.x0, f.y0, used.x0, f.y1});
            if (f.x1 - used.x1 >= least.x) fresh_.push_back({used.x1, f.y0, f.x1, f.y1});
            if (used.y0 - f.y0 >= least.y) fresh_.push_back({f.x0, f.y0, f.x1, used.y0});
            if (f.y1 - used.y1 >= least.y) fresh_.push_back({f.x0, used.y1, f.x1, f.y1});
            free_[i] = free_.back();
            free_.pop_back();
        }
        // Only a new piece can lie inside another rectangle, as the old ones were all largest already; and as
        // a new piece borders the used box, so does any old rectangle around it.
        for (std::size_t i = 0; i < fresh_.size(); ++i) {
            const Box& n = fresh_[i];
            if (n.x1 - n.x0 < least.x || n.y1 - n.y0 < least.y) continue;
            bool inside = false;
            for (std::size_t j = 0; j < fresh_.size() && !inside; ++j)
                inside = j != i && fresh_[j].holds(n) && (j < i || !(fresh_[j] == n));
            for (std::size_t j = 0; j < touching_.size() && !inside; ++j) inside = touching_[j].holds(n);
            if (!inside) free_.push_back(n);
        }
    }

  private:
    std::vector<Box> free_;
    std::vector<Box> fresh_;
    std::vector<Box> touching_;
};

using Order = bool (*)(Vec2i, Vec2i);
// Large boxes first, by three measures of large: which packs tightest differs from page to page.
const Order ORDERS[] = {
    [](Vec2i a, Vec2i b) { return pixels(a) > pixels(b); },
    [](Vec2i a, Vec2i b) {
        const int long_a = std::max(a.x, a.y), long_b = std::max(b.x, b.y);
        return long_a != long_b ? long_a > long_b : std::min(a.x, a.y) > std::min(b.x, b.y);
    },
    [](Vec2i a, Vec2i b) { return a.y != b.y ? a.y > b.y : a.x > b.x; },
};
// Page widths tried, in sides of a square of the boxes' area. Narrow pages come out tall, and the ragged
// edge of their last row wastes less of them.
constexpr double WIDTHS[] = {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.1, 1.2, 1.3};
// The few tightest of those get tried again in pages of fixed size, lower and lower.
constexpr std::size_t REFINED = 3;

// The images of one page, and their boxes' places as they are tried.
struct PageBoxes {
    std::vector<Vec2i> boxes;
    std::vector<std::size_t> order;
    std::vector<Vec2i> at;
    double area = 0;
    int widest = 0;

    PageBoxes(const std::vector<Vec2i>& sizes, const std::size_t* run, std::size_t count)
        : boxes(count), order(count), at(count) {
        for (std::size_t k = 0; k < count; ++k) {
            boxes[k] = sizes[run[k]] + PAD;
            area += pixels(boxes[k]);
            widest = std::max(widest, boxes[k].x);
        }
    }

    void sort(Order by) {
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return by(boxes[a], boxes[b]); });
    }

    // The boxes one after another in order, into a page's room of size `bin`: the extent they cover, or
    // nothing when one finds no room, or once the page would take `give_up` pixels or more.
    std::optional<Vec2i> place(Vec2i bin, Rule rule, double give_up) {
        thread_local FreeSpace space;
        thread_local std::vector<Vec2i> least;  // the smallest width and height from each box on
        space.reset(bin);
        least.assign(order.size() + 1, bin + 1);
        for (std::size_t n = order.size(); n-- > 0;) least[n] = glm::min(least[n + 1], boxes[order[n]]);
        Vec2i extent(0);
        for (std::size_t n = 0; n < order.size(); ++n) {
            const std::size_t k = order[n];
            auto p = space.find(boxes[k], rule);
            if (!p) return std::nullopt;
            at[k] = *p;
            space.take({p->x, p->y, p->x + boxes[k].x, p->y + boxes[k].y}, least[n + 1]);
            extent = glm::max(extent, *p + boxes[k]);
            if (pixels(extent + PAD) >= give_up) return std::nullopt;
        }
        return extent;
    }
};

// These boxes on the largest page, tried in every order and by both rules until they fit: the extent they
// cover, or nothing. Scattered strips can block each other under one rule and line up under the other.
std::optional<Vec2i> fit_largest(PageBoxes& page) {
    if (page.area > pixels(ROOM)) return std::nullopt;
    for (Rule rule : {Rule::BEST_SHORT_SIDE, Rule::BOTTOM_LEFT}) {
        for (const Order& order : ORDERS) {
            page.sort(order);
            if (auto extent = page.place(ROOM, rule, NO_LIMIT)) return extent;
        }
    }
    return std::nullopt;
}

bool fits(const std::vector<Vec2i>& sizes, const std::vector<std::size_t>& run, std::size_t begin,
          std::size_t end) {
    PageBoxes page(sizes, run.data() + begin, end - begin);
    return fit_largest(page).has_value();
}

// The smallest page found for images that fit on the largest page: their places on it go to `out`.
Vec2i pack_page(const std::vector<Vec2i>& sizes, const std::vector<std::size_t>& run, std::size_t begin,
                std::size_t end, int page_index, std::vector<Placement>& out) {
    PageBoxes page(sizes, run.data() + begin, end - begin);
    std::optional<Vec2i> best;
    std::vector<Vec2i> best_at;
    auto keep = [&](Vec2i extent) {
        const Vec2i size = extent + PAD;
        if (best && pixels(size) >= pixels(*best)) return;
        best = size;
        best_at = page.at;
    };
    // Low pages at each width first; then the tightest few again, each as low as it still fills.
    struct Tried {
        double pixels;
        const Order* order;
        int width;
    };
    std::vector<Tried> tried;
    const double side = std::sqrt(page.area);
    for (const Order& order : ORDERS) {
        page.sort(order);
        for (double part : WIDTHS) {
            const int width = std::clamp(static_cast<int>(side * part), page.widest, ROOM.x);
            auto extent = page.place({width, ROOM.y}, Rule::BOTTOM_LEFT, best ? pixels(*best) : NO_LIMIT);
            if (!extent) continue;
            keep(*extent);
            tried.push_back({pixels(*extent + PAD), &order, width});
        }
    }
    const std::size_t refined = std::min(REFINED, tried.size());
    std::partial_sort(tried.begin(), tried.begin() + static_cast<std::ptrdiff_t>(refined), tried.end(),
                      [](const Tried& a, const Tried& b) { return a.pixels < b.pixels; });
    for (std::size_t t = 0; t < refined; ++t) {
        page.sort(*tried[t].order);
        const int width = tried[t].width;
        int low = static_cast<int>(page.area / width);
        int high = static_cast<int>(pixels(*best) / (width + PAD)) - PAD;
        while (high - low > std::max(4, high / 200)) {
            const int mid = (low + high) / 2;
            if (auto extent = page.place({width, mid}, Rule::BEST_SHORT_SIDE, NO_LIMIT)) {
                keep(*extent);
                high = std::min(mid, extent->y);
            } else {
                low = mid;
            }
        }
    }
    if (!best) {
        // Too tall for every width tried: the whole largest page, as they were found to fit.
        keep(*fit_largest(page));
    }
    for (std::size_t k = 0; k < best_at.size(); ++k)
        out[run[begin + k]] = {page_index, best_at[k] + PAD, sizes[run[begin + k]]};
    return *best;
}

// Splits a run into the fewest pages that keep drawing order: the longest prefix that fits, again and again.
std::vector<std::size_t> greedy_cuts(const std::vector<Vec2i>& sizes, const std::vector<std::size_t>& run) {
    std::vector<std::size_t> cuts;
    std::size_t begin = 0;
    while (begin < run.size()) {
        std::size_t lo = 1, hi = run.size() - begin;  // one image always fits
        while (lo < hi) {
            std::size_t mid = (lo + hi + 1) / 2;
            if (fits(sizes, run, begin, begin + mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        begin += lo;
        cuts.push_back(begin);
    }
    return cuts;
}

// That many pages with about as many pixels on each, so that none is much larger than it must be.
std::optional<std::vector<std::size_t>> even_cuts(const std::vector<Vec2i>& sizes,
                                                  const std::vector<std::size_t>& run, std::size_t pages) {
    double total = 0;
    for (std::size_t i : run) total += pixels(sizes[i]);
    std::vector<std::size_t> cuts;
    double sum = 0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        sum += pixels(sizes[run[k]]);
        if (cuts.size() + 1 < pages && sum >= total * double(cuts.size() + 1) / double(pages))
            cuts.push_back(k + 1);
    }
    cuts.push_back(run.size());
    std::size_t begin = 0;
    for (std::size_t end : cuts) {
        if (end <= begin || !fits(sizes, run, begin, end)) return std::nullopt;
        begin = end;
    }
    return cuts;
}

}  // namespace

std::vector<Placement> AtlasLayout::pack(const std::vector<Vec2i>& sizes, std::vector<Vec2i>& page_sizes) {
    std::vector<Placement> out(sizes.size());
    page_sizes.clear();
    std::vector<std::size_t> pending;
    auto flush = [&] {
        if (pending.empty()) return;
        double area = 0;
        for (std::size_t i : pending) area += pixels(sizes[i]);
        const auto wanted = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(area / PAGE_PIXELS)),
                                                    1, pending.size());
        // Pages of PAGE_PIXELS are far below the largest, so they nearly always fit; where they do not, the
        // fewest pages that do, as evenly.
        auto cuts = even_cuts(sizes, pending, wanted);
        if (!cuts) {
            cuts = greedy_cuts(sizes, pending);
            if (cuts->size() > 1)
                if (auto even = even_cuts(sizes, pending, cuts->size())) cuts = even;
        }
        std::size_t begin = 0;
        for (std::size_t end : *cuts) {
            const int page = static_cast<int>(page_sizes.size());
            page_sizes.push_back(pack_page(sizes, pending, begin, end, page, out));
            begin = end;
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].x <= 0 || sizes[i].y <= 0) continue;
        if (fits_a_page(sizes[i])) {
            pending.push_back(i);
            continue;
        }
        flush();
        out[i] = {static_cast<int>(page_sizes.size()), {0, 0}, sizes[i]};
        page_sizes.push_back(sizes[i]);
    }
    flush();
    return out;
}

}  // namespace eng
