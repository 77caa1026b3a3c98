#include "engine/render/atlas_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {

namespace {

using Placement = AtlasLayout::Placement;
constexpr int PAD = AtlasLayout::PADDING;

bool fits_a_page(Vec2i size) {
    return size.x + 2 * PAD <= AtlasLayout::PAGE_WIDTH && size.y + 2 * PAD <= AtlasLayout::MAX_PAGE_HEIGHT;
}

// Shelves of images sorted tallest first; the page's size, or nothing when the run is too tall for one page.
std::optional<Vec2i> shelf_pack(const std::vector<Vec2i>& sizes, const std::vector<std::size_t>& run,
                                int page, int page_width, std::vector<Placement>& out) {
    std::vector<std::size_t> order = run;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
    });
    int x = PAD, y = PAD, shelf = 0, width = 0;
    for (std::size_t i : order) {
        Vec2i s = sizes[i];
        if (s.x + 2 * PAD > page_width) return std::nullopt;
        if (x + s.x + PAD > page_width) {
            x = PAD;
            y += shelf + PAD;
            shelf = 0;
        }
        out[i] = {page, {x, y}, s};
        x += s.x + PAD;
        width = std::max(width, x);
        shelf = std::max(shelf, s.y);
    }
    int height = y + shelf + PAD;
    if (height > AtlasLayout::MAX_PAGE_HEIGHT) return std::nullopt;
    return Vec2i(width, height);
}

std::vector<std::size_t> slice(const std::vector<std::size_t>& run, std::size_t begin, std::size_t end) {
    return {run.begin() + static_cast<std::ptrdiff_t>(begin), run.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Splits a run into the fewest pages that keep drawing order: the longest prefix that fits, again and again.
std::optional<std::vector<std::size_t>> greedy_cuts(const std::vector<Vec2i>& sizes,
                                                    const std::vector<std::size_t>& run, int page_width) {
    std::vector<Placement> scratch(sizes.size());
    std::vector<std::size_t> cuts;
    std::size_t begin = 0;
    while (begin < run.size()) {
        std::size_t lo = 1, hi = run.size() - begin;
        if (!shelf_pack(sizes, slice(run, begin, run.size()), 0, page_width, scratch)) {
            while (lo < hi) {
                std::size_t mid = (lo + hi + 1) / 2;
                if (shelf_pack(sizes, slice(run, begin, begin + mid), 0, page_width, scratch))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            if (!shelf_pack(sizes, slice(run, begin, begin + lo), 0, page_width, scratch))
                return std::nullopt;
            hi = lo;
        }
        begin += hi;
        cuts.push_back(begin);
    }
    return cuts;
}

// The same number of pages with about as many pixels on each, so that none is much larger than it must be.
std::optional<std::vector<std::size_t>> even_cuts(const std::vector<Vec2i>& sizes,
                                                  const std::vector<std::size_t>& run, std::size_t pages,
                                                  int page_width) {
    double total = 0;
    for (std::size_t i : run) total += double(sizes[i].x) * sizes[i].y;
    std::vector<std::size_t> cuts;
    double sum = 0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        sum += double(sizes[run[k]].x) * sizes[run[k]].y;
        if (cuts.size() + 1 < pages && sum >= total * double(cuts.size() + 1) / double(pages))
            cuts.push_back(k + 1);
    }
    cuts.push_back(run.size());
    std::vector<Placement> scratch(sizes.size());
    std::size_t begin = 0;
    for (std::size_t end : cuts) {
        if (end <= begin || !shelf_pack(sizes, slice(run, begin, end), 0, page_width, scratch))
            return std::nullopt;
        begin = end;
    }
    return cuts;
}

}  // namespace

std::vector<Placement> AtlasLayout::pack(const std::vector<Vec2i>& sizes, std::vector<Vec2i>& page_sizes) {
    std::vector<Placement> out(sizes.size());
    page_sizes.clear();
    std::vector<std::size_t> pending;
    // Narrower pages often pack tighter; the width that needs the fewest pages, then the fewest pixels, wins.
    auto flush = [&] {
        if (pending.empty()) return;
        double area = 0;
        for (std::size_t i : pending) area += double(sizes[i].x) * sizes[i].y;
        std::optional<std::vector<std::size_t>> best;
        int best_width = 0;
        double best_pixels = 0;
        for (int width :
             {AtlasLayout::PAGE_WIDTH / 2, AtlasLayout::PAGE_WIDTH * 3 / 4, AtlasLayout::PAGE_WIDTH}) {
            auto cuts = greedy_cuts(sizes, pending, width);
            if (!cuts) continue;
            std::size_t wanted = std::max<std::size_t>(
                cuts->size(), static_cast<std::size_t>(std::ceil(area / AtlasLayout::PAGE_PIXELS)));
            if (wanted > cuts->size() && pending.size() >= wanted) {
                if (auto even = even_cuts(sizes, pending, wanted, width)) cuts = even;
            } else if (cuts->size() > 1) {
                if (auto even = even_cuts(sizes, pending, cuts->size(), width)) cuts = even;
            }
            std::vector<Placement> scratch(sizes.size());
            double pixels = 0;
            std::size_t begin = 0;
            for (std::size_t end : *cuts) {
                Vec2i page = *shelf_pack(sizes, slice(pending, begin, end), 0, width, scratch);
                pixels += double(page.x) * page.y;
                begin = end;
            }
            if (!best || cuts->size() < best->size() ||
                (cuts->size() == best->size() && pixels < best_pixels)) {
                best = cuts;
                best_width = width;
                best_pixels = pixels;
            }
        }
        std::size_t begin = 0;
        for (std::size_t end : *best) {
            int page = static_cast<int>(page_sizes.size());
            page_sizes.push_back(*shelf_pack(sizes, slice(pending, begin, end), page, best_width, out));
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
