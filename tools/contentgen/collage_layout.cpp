/*
 * Builds a collage by laying pictures on a coarse grid one after another, then turning the chosen
 * cells into centres in patchwork units. For each piece, `place` gathers random spots, `evaluate`
 * scores them without changing the layout, and `commit` stamps the winner so that later pieces see
 * it. The owner grid holds the index of the topmost piece in a cell, or -1 for bare ground, and
 * the visible counts follow it. `place` resets the counts but not the grid, so a layout object
 * serves one call.
 */
#include "tools/contentgen/collage_layout.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// How much of every earlier picture must stay in sight, tried in turn until a place is found.
constexpr double KEEP_STEPS[] = {0.62, 0.5, 0.4, 0.3, 0.0};
// Covering an already covered cell costs this much of the gain of a bare one: overlap is allowed, waste is
// not.
constexpr double OVERLAP_COST = 0.3;
// Applies at every step of `KEEP_STEPS`, even the last one of 0.0, because `evaluate` takes the
// larger of the two shares.
constexpr double NAMESAKE_KEEP = 0.9;
constexpr int RANDOM_TRIES = 160;
// Wanted number of spots aimed at bare cells; fewer come out when the grid is nearly full.
constexpr int BARE_TRIES = 60;

}  // namespace

CollagePiece CollagePiece::from_image(const SpriteImage& image, double scale, int cell) {
    CollagePiece piece;
    piece.half_width = image.width() / scale / 2;
    piece.half_height = image.height() / scale / 2;
    // Rounded up so that a partly filled last cell counts. An image 100 pixels wide at scale 2 is
    // 50 units, which with 8-unit cells gives 6.25 and so 7 columns.
    piece.mask_width = std::max(1, int(std::ceil(image.width() / scale / cell)));
    piece.mask_height = std::max(1, int(std::ceil(image.height() / scale / cell)));
    piece.mask.assign(std::size_t(piece.mask_width) * piece.mask_height, 0);
    // Cairo may still hold back drawing; it has to be finished before pixels are read outside
    // cairo.
    cairo_surface_flush(image.surface());
    for (int j = 0; j < piece.mask_height; ++j) {
        for (int i = 0; i < piece.mask_width; ++i) {
            // The centre of the last cell can lie past the image: in the 100-pixel example, column
            // 6 samples at 6.5 * 8 * 2 = 104, which is pulled back to 99.
            int px = std::min(image.width() - 1, int((i + 0.5) * cell * scale));
            int py = std::min(image.height() - 1, int((j + 0.5) * cell * scale));
            if (image.alpha(px, py) > 127) {
                piece.mask[std::size_t(j) * piece.mask_width + i] = 1;
                ++piece.mask_count;
            }
        }
    }
    return piece;
}

// The grid is rounded up as well: a width of 100 units needs 13 cells, the last reaching 4 units
// past the edge.
CollageLayout::CollageLayout(const PatchworkTarget& target) : target_(target) {
    grid_w_ = (target.width() + CELL - 1) / CELL;
    grid_h_ = (target.height() + CELL - 1) / CELL;
    owner_.assign(std::size_t(grid_w_) * grid_h_, -1);
}

// `cx` and `cy` name the mask's top left cell, not its centre. `lost_` is scratch space that must
// be all zero on entry and is zeroed again before returning.
bool CollageLayout::evaluate(const CollagePiece& piece, int cx, int cy, double keep, double& score) {
    int bare = 0, covered = 0;
    touched_.clear();
    for (int j = 0; j < piece.mask_height; ++j) {
        int gy = cy + j;
        if (gy < 0 || gy >= grid_h_) continue;
        const std::uint8_t* row = &piece.mask[std::size_t(j) * piece.mask_width];
        const int* owners = &owner_[std::size_t(gy) * grid_w_];
        for (int i = 0; i < piece.mask_width; ++i) {
            int gx = cx + i;
            if (!row[i] || gx < 0 || gx >= grid_w_) continue;
            int o = owners[gx];
            if (o < 0) {
                ++bare;
            } else {
                ++covered;
                // Only the first hit on an owner records it, so `touched_` lists each one once.
                if (lost_[o]++ == 0) touched_.push_back(o);
            }
        }
    }
    bool fits = true;
    for (int o : touched_) {
        // The namesake, the first piece, stays almost whole whatever else has to give.
        double need = o == 0 ? std::max(keep, NAMESAKE_KEEP) : keep;
        // Measured against the piece's full mask, not what is still visible, so losses to several
        // later pieces add up. With 100 cells, 80 visible and a keep of 0.62, losing 10 fits and
        // losing 20 does not.
        if (visible_[o] - lost_[o] < need * total_[o]) fits = false;
        // No early exit on a misfit: counts left behind would spoil the next call.
        lost_[o] = 0;
    }
    // Set even when the piece does not fit, as the last resort in `place` relies on it. 10 bare
    // and 20 covered cells score 10 - 6 = 4.
    score = bare - OVERLAP_COST * covered;
    return fits;
}

void CollageLayout::commit(const CollagePiece& piece, int index, int cx, int cy) {
    for (int j = 0; j < piece.mask_height; ++j) {
        int gy = cy + j;
        if (gy < 0 || gy >= grid_h_) continue;
        for (int i = 0; i < piece.mask_width; ++i) {
            int gx = cx + i;
            if (!piece.mask[std::size_t(j) * piece.mask_width + i] || gx < 0 || gx >= grid_w_) continue;
            int& o = owner_[std::size_t(gy) * grid_w_ + gx];
            // The former owner loses the cell before it changes hands, so `visible_` stays equal
            // to the cells each piece owns.
            if (o >= 0) --visible_[o];
            o = index;
            ++visible_[index];
        }
    }
}

std::vector<CollageCentre> CollageLayout::place(const std::vector<CollagePiece>& pieces,
                                                std::mt19937_64& rng) {
    const int n = int(pieces.size());
    visible_.assign(n, 0);
    total_.assign(n, 0);
    lost_.assign(n, 0);
    std::vector<CollageCentre> centres(n);
    for (int k = 0; k < n; ++k) {
        const CollagePiece& piece = pieces[k];
        total_[k] = std::max(1, piece.mask_count);
        // Last start column at which the mask still lies inside the grid, or 0 when the mask is
        // wider than the grid.
        int max_x = std::max(0, grid_w_ - piece.mask_width);
        int max_y = std::max(0, grid_h_ - piece.mask_height);
        std::vector<std::pair<int, int>> spots;
        if (k == 0) {
            // The namesake: somewhere in the middle half.
            std::uniform_int_distribution<int> dx(max_x / 4, max_x * 3 / 4), dy(max_y / 4, max_y * 3 / 4);
            // A single spot, so chance alone decides: with `max_x` 40 the start column falls in 10
            // to 30.
            spots.emplace_back(dx(rng), dy(rng));
        } else {
            std::uniform_int_distribution<int> dx(0, max_x), dy(0, max_y);
            for (int t = 0; t < RANDOM_TRIES; ++t) spots.emplace_back(dx(rng), dy(rng));
            // Aim at bare cells too, so that the last small pictures close the gaps.
            std::uniform_int_distribution<int> gx(0, grid_w_ - 1), gy(0, grid_h_ - 1);
            // The cap of 1200 draws ends the search when few or no bare cells are left.
            for (int t = 0, found = 0; t < BARE_TRIES * 20 && found < BARE_TRIES; ++t) {
                int x = gx(rng), y = gy(rng);
                if (owner_[std::size_t(y) * grid_w_ + x] >= 0) continue;
                ++found;
                spots.emplace_back(std::clamp(x - piece.mask_width / 2, 0, max_x),
                                   std::clamp(y - piece.mask_height / 2, 0, max_y));
            }
        }
        Candidate best;
        // A looser share is tried only when no spot met the stricter one, so keeping earlier
        // pictures in sight outranks a better score.
        for (double keep : KEEP_STEPS) {
            for (auto [x, y] : spots) {
                double score = 0;
                if (evaluate(piece, x, y, keep, score) && score > best.score) best = {x, y, score};
            }
            if (best.score > -1e300) break;
        }
        if (best.score <= -1e300) {
            // Nowhere keeps even the namesake in sight: take the place that covers the most bare ground.
            for (auto [x, y] : spots) {
                double score = 0;
                evaluate(piece, x, y, 0.0, score);
                if (score > best.score) best = {x, y, score};
            }
        }
        commit(piece, k, best.cx, best.cy);
        // The centre in patchwork units, kept so that the box stays within the extent.
        double ux = target_.x_from + best.cx * CELL + piece.half_width;
        double uy = target_.y_from + best.cy * CELL + piece.half_height;
        // Rounding the half size up keeps a fractional box inside the extent.
        int lo_x = target_.x_from + int(std::ceil(piece.half_width)),
            hi_x = target_.x_to - int(std::ceil(piece.half_width));
        int lo_y = target_.y_from + int(std::ceil(piece.half_height)),
            hi_y = target_.y_to - int(std::ceil(piece.half_height));
        // A picture larger than the extent makes `hi_x` smaller than `lo_x`, which `std::clamp`
        // does not allow; the centre then stays at `lo_x`.
        centres[k].x = std::clamp(int(std::lround(ux)), lo_x, std::max(lo_x, hi_x));
        centres[k].y = std::clamp(int(std::lround(uy)), lo_y, std::max(lo_y, hi_y));
    }
    return centres;
}

double CollageLayout::bare_share() const {
    if (owner_.empty()) return 1.0;
    return double(std::count(owner_.begin(), owner_.end(), -1)) / double(owner_.size());
}

}  // namespace contentgen
