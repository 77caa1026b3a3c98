#include "engine/render/atlas_builder.h"

#include <epoxy/gl.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/mipmap_chain.h"
#include "engine/render/texture_storage.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// About four megabytes a slice: small enough that one slice never holds up a frame.
constexpr std::size_t SLICE_BYTES = std::size_t(4) << 20;

std::atomic<std::size_t> held_bytes{0};
std::atomic<std::size_t> held_textures{0};

// Zeroed memory for a page. On Linux in huge pages where the system allows them: the decoders touch all of
// it, and faulting in 4 KiB at a time costs the workers more than clearing it does.
std::uint8_t* page_memory(std::size_t bytes) {
#if defined(__linux__)
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    madvise(p, bytes, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(p);
#else
    return static_cast<std::uint8_t*>(std::calloc(bytes, 1));
#endif
}

}  // namespace

void AtlasBuilder::FreeDeleter::operator()(std::uint8_t* p) const {
#if defined(__linux__)
    munmap(p, bytes);
#else
    std::free(p);
#endif
    held_bytes -= bytes;
}

std::size_t AtlasBuilder::held_page_bytes() { return held_bytes.load(); }

std::size_t AtlasBuilder::held_gl_textures() { return held_textures.load(); }

AtlasBuilder::AtlasBuilder(std::vector<std::string> files, bool mipmaps, ImageDecodePool& pool)
    : files_(std::move(files)), mipmaps_(mipmaps), pool_(pool) {
    const std::size_t n = files_.size();
    bytes_.resize(n);
    sizes_.assign(n, Vec2i(0));
    errors_.resize(n);
    reported_.assign(n, 0);
    textures_.resize(n);
    batch_ = pool_.run(n, [this](std::size_t i) { read(i); });
}

AtlasBuilder::~AtlasBuilder() {
    {
        std::lock_guard lock(room_mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    if (batch_) {
        batch_->cancel();
        batch_->wait();
    }
    // No worker queues more loader work now; what a loader started ends, and what it made goes.
    for (auto& page : pages_) {
        for (auto* job : {&page->make, &page->fill}) {
            if (!*job) continue;
            (*job)->cancel();
            (*job)->wait();
        }
        if (!page->sent) drop_gl_texture(*page);
    }
}

void AtlasBuilder::read(std::size_t i) {
    auto bytes = Image::read_file(files_[i], errors_[i]);
    if (!bytes) return;
    auto size = Image::png_size(*bytes);
    if (!size) {
        errors_[i] = "Image " + files_[i] + ": not a readable PNG";
        return;
    }
    sizes_[i] = *size;
    bytes_[i] = std::move(*bytes);
}

void AtlasBuilder::wait_for_room(std::size_t index) {
    std::unique_lock lock(room_mutex_);
    room_.wait(lock, [&] { return stopping_ || index < first_held_ + PAGES_AHEAD; });
}

void AtlasBuilder::page_left(Page& page) {
    {
        std::lock_guard lock(room_mutex_);
        page.held = false;
        while (first_held_ < pages_.size() && !pages_[first_held_]->held) ++first_held_;
    }
    room_.notify_all();
}

void AtlasBuilder::decode(std::size_t i) {
    const AtlasLayout::Placement& at = placements_[i];
    // Only a loader fills pages while the workers go on; the frames' own sending keeps no pace to wait for.
    if (loader_ != nullptr) wait_for_room(static_cast<std::size_t>(at.page));
    Page& page = *pages_[static_cast<std::size_t>(at.page)];
    if (page.pixels) {
        const std::size_t stride = std::size_t(page.size.x) * 4;
        std::uint8_t* to =
            page.pixels.get() + std::size_t(at.position.y) * stride + std::size_t(at.position.x) * 4;
        if (auto error = Image::decode_png_premultiplied(bytes_[i], files_[i], at.size, to, stride))
            errors_[i] = std::move(*error);
    }
    bytes_[i] = {};
    if (page.waiting.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The page's last image: its mipmaps are made here, away from the frames.
    if (mipmaps_ && page.pixels) {
        page.levels = MipmapChain::make(page.pixels.get(), page.size, std::size_t(page.size.x) * 4);
    }
    // Ahead of the loaders' other work: the page's texture is being made or is there already.
    if (loader_ != nullptr && page.make) {
        page.fill = loader_->run([this, &page] { fill_gl_texture(page); }, true);
    } else if (loader_ != nullptr) {
        page_left(page);  // no loader work for it: the frames send what there is
    }
    page.ready.store(true, std::memory_order_release);
}

void AtlasBuilder::start_decoding() {
    std::vector<Vec2i> page_sizes;
    placements_ = AtlasLayout::pack(sizes_, page_sizes);
    for (Vec2i size : page_sizes) {
        auto page = std::make_unique<Page>();
        page->size = size;
        const std::size_t bytes = std::size_t(size.x) * size.y * 4;
        auto* pixels = static_cast<std::uint8_t*>(page_memory(bytes));
        if (pixels != nullptr) held_bytes += bytes;
        page->pixels = std::unique_ptr<std::uint8_t, FreeDeleter>(pixels, FreeDeleter{bytes});
        pages_.push_back(std::move(page));
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const int p = placements_[i].page;
        if (p < 0) continue;
        Page& page = *pages_[static_cast<std::size_t>(p)];
        if (!page.pixels)
            errors_[i] = fmt::format("Image {}: no memory for its {}x{} atlas page", files_[i], page.size.x,
                                     page.size.y);
        page.members.push_back(i);
        order_.push_back(i);
    }
    // Page by page, so that the first page is complete (and on its way to the GPU) while the next decodes.
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return placements_[a].page < placements_[b].page;
    });
    for (auto& page : pages_) {
        page->waiting.store(static_cast<int>(page->members.size()));
        page->held = !page->members.empty();
    }
    while (first_held_ < pages_.size() && !pages_[first_held_]->held) ++first_held_;
    // The driver clears a new texture's memory, which takes longer than filling it: the loaders make the
    // pages' textures while their images decode.
    loader_ = gl_generation() != 0 ? GlLoader::current() : nullptr;
    loader_generation_ = gl_generation();
    if (loader_ != nullptr) {
        for (auto& page : pages_) {
            if (!page->pixels || page->members.empty()) continue;
            Page* made = page.get();
            page->make = loader_->run([this, made] { make_gl_texture(*made); });
        }
    }
    phase_ = Phase::DECODING;
    batch_ = pool_.run(order_.size(), [this](std::size_t k) { decode(order_[k]); });
}

void AtlasBuilder::make_gl_texture(Page& page) {
    std::lock_guard lock(page.gl_mutex);
    if (page.gl_id != 0) return;
    page.gl_id = TextureStorage::make_gl_texture(page.size, mipmaps_);
    if (page.gl_id != 0) ++held_textures;
}

void AtlasBuilder::fill_gl_texture(Page& page) {
    fill_gl_rows(page);
    page_left(page);
}

void AtlasBuilder::fill_gl_rows(Page& page) {
    make_gl_texture(page);
    std::lock_guard lock(page.gl_mutex);
    if (page.gl_id == 0) return;
    TextureStorage::fill_gl_rows(page.gl_id, page.size, page.pixels.get(), std::size_t(page.size.x) * 4, 0,
                                 page.size.y, 0);
    int level = 1;
    for (const Image& smaller : page.levels) {
        TextureStorage::fill_gl_rows(page.gl_id, page.size, smaller.pixels().data(),
                                     std::size_t(smaller.width()) * 4, 0, smaller.height(), level++);
    }
    page.filled = true;
    // On the GPU now: the pixels go at once, not a frame later, and the next page may be decoded.
    page.pixels.reset();
    page.levels.clear();
}

void AtlasBuilder::drop_gl_texture(Page& page) {
    std::lock_guard lock(page.gl_mutex);
    if (page.gl_id == 0) return;
    if (gl_generation() == loader_generation_) glDeleteTextures(1, &page.gl_id);
    page.gl_id = 0;
    page.filled = false;
    --held_textures;
}

bool AtlasBuilder::take_filled(Page& page, std::size_t index) {
    if (!page.fill->finished()) return false;
    // The page's make job may still wait in the queue behind the fill that did its work.
    page.make->cancel();
    page.make->wait();
    page.fill.reset();
    page.make.reset();
    bool filled = false;
    unsigned id = 0;
    {
        std::lock_guard lock(page.gl_mutex);
        filled = page.filled && gl_generation() == loader_generation_;
        id = page.gl_id;
    }
    // A loader without a context gave the work back: the frames send the page as elsewhere.
    if (!filled) {
        drop_gl_texture(page);
        return false;
    }
    page_storage(page, index).adopt_filled(id);
    {
        std::lock_guard lock(page.gl_mutex);
        page.gl_id = 0;
    }
    --held_textures;
    page.pixels.reset();
    page.levels = {};
    page.sent = true;
    return true;
}

TextureStorage& AtlasBuilder::page_storage(Page& page, std::size_t index) {
    if (page_textures_.size() <= index) page_textures_.resize(index + 1);
    if (!page_textures_[index]) {
        // The page's files can be decoded again, so its pixels need not stay on the CPU.
        std::vector<std::pair<std::string, AtlasLayout::Placement>> members;
        for (std::size_t i : page.members) {
            if (errors_[i].empty()) members.emplace_back(files_[i], placements_[i]);
        }
        const Vec2i size = page.size;
        auto reload = [members = std::move(members), size]() -> std::optional<Image> {
            Image image(size.x, size.y);
            const std::size_t stride = std::size_t(size.x) * 4;
            for (const auto& [file, at] : members) {
                std::string error;
                auto bytes = Image::read_file(file, error);
                if (!bytes) {
                    log(error);
                    continue;
                }
                std::uint8_t* to = image.pixels().data() + std::size_t(at.position.y) * stride +
                                   std::size_t(at.position.x) * 4;
                if (auto error = Image::decode_png_premultiplied(*bytes, file, at.size, to, stride))
                    log(*error);
            }
            return image;
        };
        auto storage = std::make_shared<TextureStorage>(size, std::move(reload));
        storage->set_mipmaps(mipmaps_);
        page_textures_[index] = std::make_shared<Texture>(storage, Rect2(Vec2(0.0f), Vec2(size)),
                                                          "atlas page " + std::to_string(index));
    }
    return *page_textures_[index]->storage();
}

bool AtlasBuilder::send(Page& page, std::size_t index, double deadline_seconds) {
    TextureStorage& storage = page_storage(page, index);
    if (gl_generation() != 0 && page.pixels) {
        const auto start = Clock::now();
        const int levels = 1 + static_cast<int>(page.levels.size());
        while (page.level_sending < levels) {
            const bool base = page.level_sending == 0;
            const Image* level = base ? nullptr : &page.levels[std::size_t(page.level_sending - 1)];
            const std::uint8_t* pixels = base ? page.pixels.get() : level->pixels().data();
            const int width = base ? page.size.x : level->width();
            const int height = base ? page.size.y : level->height();
            const std::size_t stride = std::size_t(width) * 4;
            const int slice = static_cast<int>(std::max<std::size_t>(1, SLICE_BYTES / stride));
            const int rows = std::min(slice, height - page.rows_sent);
            storage.upload_rows(pixels + std::size_t(page.rows_sent) * stride, stride, page.rows_sent, rows,
                                page.level_sending);
            page.rows_sent += rows;
            if (page.rows_sent == height) {
                ++page.level_sending;
                page.rows_sent = 0;
            }
            if (page.level_sending < levels &&
                std::chrono::duration<double>(Clock::now() - start).count() >= deadline_seconds)
                return false;
        }
    }
    // Without a GL context the page goes to the GPU on first draw, decoded again then.
    page.pixels.reset();
    page.levels = {};
    page.sent = true;
    return true;
}

bool AtlasBuilder::step(double upload_seconds) {
    if (phase_ == Phase::DONE) return true;
    if (phase_ == Phase::READING) {
        if (!batch_->finished()) return false;
        report_failures();
        start_decoding();
    }
    const auto start = Clock::now();
    bool all_sent = true;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        Page& page = *pages_[p];
        if (page.sent) continue;
        if (!page.ready.load(std::memory_order_acquire)) {
            all_sent = false;
            continue;
        }
        if (page.fill) {
            if (!take_filled(page, p) && page.fill) all_sent = false;
            if (page.fill || page.sent) continue;
        }
        const double left = upload_seconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0.0 || !send(page, p, left)) return false;
    }
    if (!all_sent) return false;
    finish();
    return true;
}

void AtlasBuilder::finish() {
    batch_->wait();
    batch_.reset();
    report_failures();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const AtlasLayout::Placement& at = placements_[i];
        if (at.page < 0 || !errors_[i].empty()) continue;
        textures_[i] = Texture::sub_region(page_textures_[static_cast<std::size_t>(at.page)],
                                           Rect2(Vec2(at.position), Vec2(at.size)));
    }
    bytes_ = {};
    phase_ = Phase::DONE;
}

void AtlasBuilder::report_failures() {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (errors_[i].empty() || reported_[i]) continue;
        log(errors_[i]);
        reported_[i] = 1;
    }
}

void AtlasBuilder::wait_for_workers() {
    if (!batch_) return;
    batch_->wait();
    if (phase_ != Phase::DECODING) return;
    for (auto& page : pages_) {
        if (page->fill) page->fill->wait();
    }
}

std::vector<std::shared_ptr<Texture>> AtlasBuilder::build(std::vector<std::string> files, bool mipmaps,
                                                          ImageDecodePool& pool) {
    AtlasBuilder builder(std::move(files), mipmaps, pool);
    while (!builder.step(std::numeric_limits<double>::infinity())) builder.wait_for_workers();
    return builder.textures();
}

}  // namespace eng
