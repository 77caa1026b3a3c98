#include "game/play/patchwork_atlas.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace game {

namespace {

using Placement = PatchworkAtlas::Placement;
constexpr int PAD = PatchworkAtlas::PADDING;

bool fits_a_page(eng::Vec2i size) {
    return size.x + 2 * PAD <= PatchworkAtlas::PAGE_WIDTH &&
           size.y + 2 * PAD <= PatchworkAtlas::MAX_PAGE_HEIGHT;
}

// Shelves of images sorted tallest first; the page's size, or nothing when the run is too tall for one page.
std::optional<eng::Vec2i> shelf_pack(const std::vector<eng::Vec2i>& sizes,
                                     const std::vector<std::size_t>& run, int page,
                                     std::vector<Placement>& out) {
    std::vector<std::size_t> order = run;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
    });
    int x = PAD, y = PAD, shelf = 0, width = 0;
    for (std::size_t i : order) {
        eng::Vec2i s = sizes[i];
        if (x + s.x + PAD > PatchworkAtlas::PAGE_WIDTH) {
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
    if (height > PatchworkAtlas::MAX_PAGE_HEIGHT) return std::nullopt;
    return eng::Vec2i(width, height);
}

// The PNG of one file, held in memory between reading its header and decoding it into its page.
struct Source {
    std::vector<char> bytes;
    png_image png{};
    bool ok = false;
};

void read_header(const std::string& file, Source& source) {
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
    source.png.format = PNG_FORMAT_RGBA;
    source.ok = source.png.width > 0 && source.png.height > 0;
    if (!source.ok) png_image_free(&source.png);
}

void run_parallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    std::vector<std::thread> pool;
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
    // Packs the pending run onto as few pages as keep drawing order, splitting it where one page is full.
    auto flush = [&] {
        std::size_t begin = 0;
        while (begin < pending.size()) {
            std::vector<std::size_t> run(pending.begin() + static_cast<std::ptrdiff_t>(begin), pending.end());
            int page = static_cast<int>(page_sizes.size());
            auto size = shelf_pack(sizes, run, page, out);
            std::size_t taken = run.size();
            if (!size) {
                // The longest prefix that fits: every single image fits, so one at least.
                std::size_t lo = 1, hi = run.size() - 1;
                while (lo < hi) {
                    std::size_t mid = (lo + hi + 1) / 2;
                    std::vector<std::size_t> part(run.begin(),
                                                  run.begin() + static_cast<std::ptrdiff_t>(mid));
                    if (shelf_pack(sizes, part, page, out))
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                taken = lo;
                run.resize(taken);
                size = shelf_pack(sizes, run, page, out);
            }
            page_sizes.push_back(*size);
            begin += taken;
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

std::vector<std::shared_ptr<eng::Texture>> PatchworkAtlas::build(const std::vector<std::string>& files,
                                                                 int threads) {
    if (threads <= 0) {
        threads =
            static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(MAX_THREADS)));
    }
    threads = std::clamp(threads, 1, std::max(1, static_cast<int>(files.size())));

    std::vector<Source> sources(files.size());
    run_parallel(files.size(), threads, [&](std::size_t i) { read_header(files[i], sources[i]); });

    std::vector<eng::Vec2i> sizes(files.size(), eng::Vec2i(0));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (sources[i].ok) sizes[i] = {int(sources[i].png.width), int(sources[i].png.height)};
    }
    std::vector<eng::Vec2i> page_sizes;
    std::vector<Placement> placements = pack(sizes, page_sizes);
    std::vector<eng::Image> pages;
    pages.reserve(page_sizes.size());
    for (eng::Vec2i size : page_sizes) pages.emplace_back(size.x, size.y);

    run_parallel(files.size(), threads, [&](std::size_t i) {
        Source& source = sources[i];
        if (!source.ok) return;
        const Placement& at = placements[i];
        eng::Image& page = pages[static_cast<std::size_t>(at.page)];
        const std::size_t stride = std::size_t(page.width()) * 4;
        std::uint8_t* corner =
            page.pixels().data() + std::size_t(at.position.y) * stride + std::size_t(at.position.x) * 4;
        source.ok = png_image_finish_read(&source.png, nullptr, corner, static_cast<png_int_32>(stride),
                                          nullptr) != 0;
        png_image_free(&source.png);
        source.bytes = {};
    });

    std::vector<std::shared_ptr<eng::Texture>> page_textures;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        page_textures.push_back(
            eng::Texture::from_image(std::move(pages[p]), "patchwork atlas page " + std::to_string(p)));
    }
    std::vector<std::shared_ptr<eng::Texture>> textures(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!sources[i].ok) continue;
        const Placement& at = placements[i];
        textures[i] = eng::Texture::sub_region(page_textures[static_cast<std::size_t>(at.page)],
                                               eng::Rect2(eng::Vec2(at.position), eng::Vec2(at.size)));
    }
    return textures;
}

}  // namespace game
