/*
 * Packs sprite images into shared pages and returns one texture region per file. build reads all
 * the PNG headers first, since pack needs every size before a pixel is decoded; then it decodes
 * while the pages are allocated, copies the rows in premultiplied, and wraps the pages as
 * textures. Sources, sizes, placements and textures all share the file's index, which lets the
 * workers run without locks. pack tries several page widths, cutting the image sequence into runs
 * and laying out each run with shelf_pack.
 */
#include "game/play/patchwork_atlas.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace game {

namespace {

using Placement = PatchworkAtlas::Placement;
constexpr int PAD = PatchworkAtlas::PADDING;

// The padding counts on both sides, so the largest image that shares a page is 8188 by 4092.
bool fits_a_page(eng::Vec2i size) {
    return size.x + 2 * PAD <= PatchworkAtlas::PAGE_WIDTH &&
           size.y + 2 * PAD <= PatchworkAtlas::MAX_PAGE_HEIGHT;
}

// Shelves of images sorted tallest first; the page's size, or nothing when the run is too tall for one page.
std::optional<eng::Vec2i> shelf_pack(const std::vector<eng::Vec2i>& sizes,
                                     const std::vector<std::size_t>& run, int page, int page_width,
                                     std::vector<Placement>& out) {
    // A copy is sorted, because the run itself must keep drawing order for the cuts; where an
    // image lies within its page does not affect that order.
    std::vector<std::size_t> order = run;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
    });
    int x = PAD, y = PAD, shelf = 0, width = 0;
    for (std::size_t i : order) {
        eng::Vec2i s = sizes[i];
        // Too wide for this page width, though perhaps not for a wider one: 5000 fails at 4096 and
        // fits at 6144.
        if (s.x + 2 * PAD > page_width) return std::nullopt;
        // At width 4096, images 2000 wide start at x = 2 and 2004; the third would start at 4006
        // and so opens a new shelf.
        if (x + s.x + PAD > page_width) {
            x = PAD;
            y += shelf + PAD;
            shelf = 0;
        }
        // Written before the height is known, so a failed attempt leaves entries behind; trial
        // runs therefore pass a scratch vector.
        out[i] = {page, {x, y}, s};
        x += s.x + PAD;
        width = std::max(width, x);
        shelf = std::max(shelf, s.y);
    }
    int height = y + shelf + PAD;
    if (height > PatchworkAtlas::MAX_PAGE_HEIGHT) return std::nullopt;
    return eng::Vec2i(width, height);
}

std::vector<std::size_t> slice(const std::vector<std::size_t>& run, std::size_t begin, std::size_t end) {
    return {run.begin() + static_cast<std::ptrdiff_t>(begin), run.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Splits a run into the fewest pages that keep drawing order: the longest prefix that fits, again and again.
std::optional<std::vector<std::size_t>> greedy_cuts(const std::vector<eng::Vec2i>& sizes,
                                                    const std::vector<std::size_t>& run, int page_width) {
    std::vector<Placement> scratch(sizes.size());
    std::vector<std::size_t> cuts;
    std::size_t begin = 0;
    while (begin < run.size()) {
        std::size_t lo = 1, hi = run.size() - begin;
        if (!shelf_pack(sizes, slice(run, begin, run.size()), 0, page_width, scratch)) {
            while (lo < hi) {
                // Rounded up so that lo = mid always advances; with lo 3 and hi 4, rounding down
                // would loop forever.
                std::size_t mid = (lo + hi + 1) / 2;
                if (shelf_pack(sizes, slice(run, begin, begin + mid), 0, page_width, scratch))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            // The search never tries a length of 1, so lo may still be an untested guess here.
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
std::optional<std::vector<std::size_t>> even_cuts(const std::vector<eng::Vec2i>& sizes,
                                                  const std::vector<std::size_t>& run, std::size_t pages,
                                                  int page_width) {
    double total = 0;
    for (std::size_t i : run) total += double(sizes[i].x) * sizes[i].y;
    std::vector<std::size_t> cuts;
    double sum = 0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        sum += double(sizes[run[k]].x) * sizes[run[k]].y;
        // With two pages the cut falls after the image that brings the sum to half the total. The
        // last cut is left to the line after the loop.
        if (cuts.size() + 1 < pages && sum >= total * double(cuts.size() + 1) / double(pages))
            cuts.push_back(k + 1);
    }
    cuts.push_back(run.size());
    std::vector<Placement> scratch(sizes.size());
    std::size_t begin = 0;
    for (std::size_t end : cuts) {
        // An empty page is refused: areas 1, 1 and 10 over two pages reach half only at the last
        // image, which gives cuts 3 and 3. The caller then keeps its greedy cuts.
        if (end <= begin || !shelf_pack(sizes, slice(run, begin, end), 0, page_width, scratch))
            return std::nullopt;
        begin = end;
    }
    return cuts;
}

// The PNG of one file, held in memory from its header until it is decoded.
struct Source {
    // libpng reads from this buffer until decode finishes, so it must stay unchanged between the
    // two steps.
    std::vector<char> bytes;
    png_image png{};
    std::vector<std::uint8_t> pixels;
    // First means that the header was read, and after decode that the pixels are there too.
    bool ok = false;
};

void read_header(const std::string& file, Source& source) {
    // Opened at the end, so that tellg gives the file's length.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return;
    std::streamsize length = in.tellg();
    if (length <= 0) return;
    source.bytes.resize(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(source.bytes.data(), length)) return;
    std::memset(&source.png, 0, sizeof source.png);
    source.png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&source.png, source.bytes.data(), source.bytes.size())) {
        png_image_free(&source.png);
        return;
    }
    // Set between libpng's begin and finish calls: it makes the output four bytes a pixel, which
    // PNG_IMAGE_SIZE and the row copy rely on.
    source.png.format = PNG_FORMAT_RGBA;
    source.ok = source.png.width > 0 && source.png.height > 0;
    if (!source.ok) png_image_free(&source.png);
}

void decode(Source& source) {
    source.pixels.resize(PNG_IMAGE_SIZE(source.png));
    // A failure here comes after packing: the place on the page stays reserved, but build returns
    // null for the file.
    source.ok = png_image_finish_read(&source.png, nullptr, source.pixels.data(), 0, nullptr) != 0;
    png_image_free(&source.png);
    source.bytes = {};
}

// Straight alpha in, premultiplied out, rounded as the renderer rounds.
void premultiply_row(const std::uint8_t* from, std::uint8_t* to, int pixels) {
    for (int x = 0; x < pixels; ++x, from += 4, to += 4) {
        const unsigned a = from[3];
        // Both shortcuts give what the formula below would, only faster.
        if (a == 255) {
            std::memcpy(to, from, 4);
        } else if (a == 0) {
            std::memset(to, 0, 4);
        } else {
            // Adding 127 rounds to nearest: 201 at alpha 128 becomes 101, where plain division
            // would give 100.
            to[0] = static_cast<std::uint8_t>((from[0] * a + 127) / 255);
            to[1] = static_cast<std::uint8_t>((from[1] * a + 127) / 255);
            to[2] = static_cast<std::uint8_t>((from[2] * a + 127) / 255);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
}

void run_parallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread, so work may write to its
        // own index's slot without a lock.
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; with one thread none is created.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
}

}  // namespace

std::vector<Placement> PatchworkAtlas::pack(const std::vector<eng::Vec2i>& sizes,
                                            std::vector<eng::Vec2i>& page_sizes) {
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
        // Widths 4096, 6144 and 8192. The narrower ones may fail on a wide image, but the last
        // always succeeds, since each pending image passed fits_a_page; best is therefore set
        // after the loop.
        for (int width : {PatchworkAtlas::PAGE_WIDTH / 2, PatchworkAtlas::PAGE_WIDTH * 3 / 4,
                          PatchworkAtlas::PAGE_WIDTH}) {
            auto cuts = greedy_cuts(sizes, pending, width);
            if (!cuts) continue;
            // Nine images of 1000 by 1000 make 9 million pixels, so two pages are wanted even if
            // one would hold them.
            std::size_t wanted =
                std::max<std::size_t>(cuts->size(), area >= PatchworkAtlas::SPLIT_PIXELS ? 2 : 1);
            if (wanted > cuts->size() && pending.size() >= wanted) {
                if (auto even = even_cuts(sizes, pending, wanted, width)) cuts = even;
            } else if (cuts->size() > 1) {
                if (auto even = even_cuts(sizes, pending, cuts->size(), width)) cuts = even;
            }
            std::vector<Placement> scratch(sizes.size());
            double pixels = 0;
            std::size_t begin = 0;
            for (std::size_t end : *cuts) {
                // Each of these runs has already been packed at this width, so the result is never
                // empty.
                eng::Vec2i page = *shelf_pack(sizes, slice(pending, begin, end), 0, width, scratch);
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
            // The winner is packed again, now with its real page number and into the result.
            page_sizes.push_back(*shelf_pack(sizes, slice(pending, begin, end), page, best_width, out));
            begin = end;
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Skipped images, such as unreadable files, keep page -1.
        if (sizes[i].x <= 0 || sizes[i].y <= 0) continue;
        if (fits_a_page(sizes[i])) {
            pending.push_back(i);
            continue;
        }
        // The images before a large one get their pages first, so page numbers follow drawing
        // order.
        flush();
        out[i] = {static_cast<int>(page_sizes.size()), {0, 0}, sizes[i]};
        page_sizes.push_back(sizes[i]);
    }
    flush();
    return out;
}

std::vector<std::shared_ptr<eng::Texture>> PatchworkAtlas::build(const std::vector<std::string>& files,
                                                                 int threads) {
    if (threads <= 0) {
        // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into
        // 1.
        threads =
            static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(MAX_THREADS)));
    }
    // No more threads than files; the inner max keeps the range valid for an empty list.
    threads = std::clamp(threads, 1, std::max(1, static_cast<int>(files.size())));

    std::vector<Source> sources(files.size());
    run_parallel(files.size(), threads, [&](std::size_t i) { read_header(files[i], sources[i]); });

    std::vector<eng::Vec2i> sizes(files.size(), eng::Vec2i(0));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (sources[i].ok) sizes[i] = {int(sources[i].png.width), int(sources[i].png.height)};
    }
    std::vector<eng::Vec2i> page_sizes;
    std::vector<Placement> placements = pack(sizes, page_sizes);

    // Clearing a large fresh page costs about as much as decoding everything, so the pages are made on
    // threads of their own while the images decode into buffers of their own.
    std::vector<eng::Image> pages(page_sizes.size());
    std::vector<std::thread> makers;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // p is captured by value because the loop goes on while the thread runs; each thread fills
        // only its own page.
        makers.emplace_back(
            [&pages, &page_sizes, p] { pages[p] = eng::Image(page_sizes[p].x, page_sizes[p].y); });
    }
    run_parallel(files.size(), threads, [&](std::size_t i) {
        if (sources[i].ok) decode(sources[i]);
    });
    // The pages must exist before any row is copied into them.
    for (auto& maker : makers) maker.join();

    // Placements never overlap, so several threads can write to the same page at once.
    run_parallel(files.size(), threads, [&](std::size_t i) {
        Source& source = sources[i];
        if (!source.ok) return;
        const Placement& at = placements[i];
        eng::Image& page = pages[static_cast<std::size_t>(at.page)];
        const std::size_t stride = std::size_t(page.width()) * 4;
        const std::size_t row = std::size_t(at.size.x) * 4;
        // Byte offset of the image's top left pixel: position (2, 2) on a page 4096 wide gives 2 *
        // 16384 + 8 = 32776.
        std::uint8_t* to =
            page.pixels().data() + std::size_t(at.position.y) * stride + std::size_t(at.position.x) * 4;
        for (int y = 0; y < at.size.y; ++y)
            premultiply_row(source.pixels.data() + y * row, to + y * stride, at.size.x);
        source.pixels = {};
    });

    std::vector<std::shared_ptr<eng::Texture>> page_textures;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        page_textures.push_back(
            eng::Texture::from_image(std::move(pages[p]), "patchwork atlas page " + std::to_string(p)));
        // The rows were multiplied by alpha while being copied, so the texture has to be marked to
        // match.
        page_textures.back()->storage()->set_premultiplied(true);
    }
    std::vector<std::shared_ptr<eng::Texture>> textures(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The entry stays null, which keeps the result aligned with files.
        if (!sources[i].ok) continue;
        const Placement& at = placements[i];
        textures[i] = eng::Texture::sub_region(page_textures[static_cast<std::size_t>(at.page)],
                                               eng::Rect2(eng::Vec2(at.position), eng::Vec2(at.size)));
    }
    return textures;
}

}  // namespace game
