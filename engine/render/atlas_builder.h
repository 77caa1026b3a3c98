// Builds atlas pages from PNG files over several frames: the files decode on the pool straight into their
// pages, and each page goes to the GPU as soon as its images are in, while the workers go on with the next.
// Where the window has GL loader threads, they make the pages' textures (while the images still decode)
// and fill them, so no frame waits for the driver; elsewhere the frames send each page in slices.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/atlas_layout.h"
#include "engine/render/gl_loader.h"
#include "engine/render/image_decode_pool.h"
#include "engine/render/texture.h"

namespace eng {

class AtlasBuilder {
  public:
    // What one call of `step` may spend sending pixels to the GPU, so that frames keep flowing.
    static constexpr double UPLOAD_SECONDS_PER_STEP = 0.004;
    // Pages whose pixels the workers may hold at once while a loader fills the pages: the decoders are
    // faster than the filling, and every page they ran ahead with would be held twice, here and on the GPU.
    static constexpr int PAGES_AHEAD = 2;

    // Starts reading the files on the pool; `mipmaps` gives every page a mipmap chain.
    explicit AtlasBuilder(std::vector<std::string> files, bool mipmaps = true,
                          ImageDecodePool& pool = ImageDecodePool::shared());
    // Cancels what has not started and waits for the jobs under way: nothing of the build is left.
    ~AtlasBuilder();
    AtlasBuilder(const AtlasBuilder&) = delete;
    AtlasBuilder& operator=(const AtlasBuilder&) = delete;

    // The main thread's share, once a frame: packs the pages once the sizes are known, sends slices of
    // finished pages to the GPU within `upload_seconds`, and logs files that failed. True once done.
    bool step(double upload_seconds = UPLOAD_SECONDS_PER_STEP);
    bool done() const { return phase_ == Phase::DONE; }
    // Blocks until the workers have finished what they are doing now (for callers without frames).
    void wait_for_workers();
    // One texture per file, in order: a region of a page, or null where the file could not be read as a
    // PNG. Complete once `step` returned true.
    const std::vector<std::shared_ptr<Texture>>& textures() const { return textures_; }
    // The pages built so far.
    const std::vector<std::shared_ptr<Texture>>& pages() const { return page_textures_; }

    // Bytes of page pixels that builders hold on the CPU now, over all of them (none once they are done).
    static std::size_t held_page_bytes();
    // GL textures that loader threads made for pages and that no texture owns yet, over all builders.
    static std::size_t held_gl_textures();

    // The whole build at once, waiting for the workers.
    static std::vector<std::shared_ptr<Texture>> build(std::vector<std::string> files, bool mipmaps = true,
                                                       ImageDecodePool& pool = ImageDecodePool::shared());

  private:
    enum class Phase { READING, DECODING, DONE };
    struct FreeDeleter {
        std::size_t bytes;
        void operator()(std::uint8_t* p) const;
    };
    struct Page {
        Vec2i size{0, 0};
        // Zeroed by the system page by page as the decoders first touch it: padding costs nothing.
        std::unique_ptr<std::uint8_t, FreeDeleter> pixels;
        std::atomic<int> waiting{0};     // images still to decode into it
        std::atomic<bool> ready{false};  // decoded, its mipmap levels made
        std::vector<Image> levels;       // levels 1 onwards, made by the worker that finished the page
        int level_sending = 0;
        int rows_sent = 0;
        bool sent = false;
        std::vector<std::size_t> members;
        // On a loader: the texture made, then filled (queued by the worker that made the page ready).
        std::shared_ptr<GlLoader::Job> make;
        std::shared_ptr<GlLoader::Job> fill;
        std::mutex gl_mutex;
        unsigned gl_id = 0;   // under `gl_mutex`
        bool filled = false;  // under `gl_mutex`
        bool held = true;     // under `room_mutex_`: its pixels still wait for a loader
    };

    // A worker waits here before decoding into page `index` while PAGES_AHEAD pages before it still hold
    // their pixels.
    void wait_for_room(std::size_t index);
    void page_left(Page& page);
    void read(std::size_t i);
    void decode(std::size_t i);
    void start_decoding();
    bool send(Page& page, std::size_t index, double deadline);
    void make_gl_texture(Page& page);
    void fill_gl_texture(Page& page);
    void fill_gl_rows(Page& page);
    TextureStorage& page_storage(Page& page, std::size_t index);
    bool take_filled(Page& page, std::size_t index);
    void drop_gl_texture(Page& page);
    void finish();
    void report_failures();

    std::vector<std::string> files_;
    bool mipmaps_;
    ImageDecodePool& pool_;
    GlLoader* loader_ = nullptr;
    std::mutex room_mutex_;
    std::condition_variable room_;
    std::size_t first_held_ = 0;  // under `room_mutex_`
    bool stopping_ = false;       // under `room_mutex_`
    int loader_generation_ = 0;
    Phase phase_ = Phase::READING;
    std::vector<std::vector<std::uint8_t>> bytes_;
    std::vector<Vec2i> sizes_;
    std::vector<std::string> errors_;  // one per file, written by its own job
    std::vector<char> reported_;
    std::vector<AtlasLayout::Placement> placements_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::size_t> order_;  // decoding order: page by page
    std::shared_ptr<ImageDecodePool::Batch> batch_;
    std::vector<std::shared_ptr<Texture>> page_textures_;
    std::vector<std::shared_ptr<Texture>> textures_;
};

}  // namespace eng
