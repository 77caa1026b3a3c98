// The GL side of a texture, shared by a root texture and all its sub-regions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace eng {

// The pixels go to the GPU on first draw, so a texture can be loaded, sized and held with no window.
class TextureStorage {
  public:
    // Makes the pixels again when a new GL context needs them; nothing when they cannot be had.
    using Reload = std::function<std::optional<Image>()>;

    TextureStorage(Image image, std::string source_file);
    // Storage whose pixels the caller sends in slices (see `upload_rows`); `reload` makes them all again
    // after a context change.
    TextureStorage(Vec2i size, Reload reload);
    // Storage that someone else fills on the GPU (a render target's colour buffer).
    TextureStorage(unsigned gl_id, Vec2i size);
    ~TextureStorage();
    TextureStorage(const TextureStorage&) = delete;
    TextureStorage& operator=(const TextureStorage&) = delete;

    Vec2i size() const { return size_; }
    // The GL name for drawing, uploading (or decoding again after a context change) when needed; 0 when
    // it cannot be had.
    unsigned gl_id();
    // Render targets hand their colour buffer over here and take it back when they go.
    void adopt_gl_id(unsigned id);
    // The pixels hold premultiplied alpha already (made so on worker threads): uploads send them as they
    // are, without a copy.
    void set_premultiplied(bool premultiplied) { premultiplied_ = premultiplied; }
    // Pixels that can be made again need not stay on the CPU once uploaded.
    void set_reload(Reload reload) { reload_ = std::move(reload); }
    // For pictures drawn smaller than their size: a mipmap chain made once at upload, sampled trilinearly,
    // so they neither shimmer nor read scattered texels. An uploaded texture is sent again on next use.
    void set_mipmaps(bool mipmaps);
    bool mipmaps() const { return mipmaps_; }
    // Every pixel is fully opaque (known once the whole picture was uploaded at once): drawn at full
    // opacity it needs no blending.
    bool opaque() const { return opaque_; }
    // Rows `first` to `first + count` of mipmap level `level` (see MipmapChain), premultiplied, `stride`
    // bytes a row, straight to the GPU; the GL texture, with all its levels, is made on the first call.
    // False where there is no GL context.
    bool upload_rows(const std::uint8_t* rows, std::size_t stride, int first, int count, int level = 0);
    // On any thread whose GL context shares the window's: a texture of `size` with its mipmap levels when
    // `mipmaps`, filled from `pixels` (premultiplied, level 0) when not null; its GL name.
    static unsigned make_gl_texture(Vec2i size, bool mipmaps, const std::uint8_t* pixels = nullptr);
    // The same thread: rows of a level of a texture so made, as `upload_rows` sends them.
    static void fill_gl_rows(unsigned id, Vec2i size, const std::uint8_t* rows, std::size_t stride, int first,
                             int count, int level);
    // Takes a texture made by `make_gl_texture` (with this storage's size and mipmaps) and filled elsewhere
    // as this storage's own: drawn from now on, deleted with the storage.
    void adopt_filled(unsigned id);
    // Whether the pixels are held on the CPU (they are let go after upload when they can be made again).
    bool holds_pixels() const { return !pixels_.empty(); }
    // The pixels as they go to the GPU: those held, or made again; nothing when neither can be had.
    std::optional<Image> cpu_pixels() const;
    const std::string& source_file() const { return source_file_; }
    // Moves on every change to any texture's pixels on the GPU: a frame of the same sprites shows
    // something new when it moved.
    static std::uint64_t gpu_changes() { return gpu_changes_; }

  private:
    void upload();
    void create_texture(const std::uint8_t* pixels);

    static inline std::uint64_t gpu_changes_ = 0;

    Vec2i size_{0, 0};
    Image pixels_;
    std::string source_file_;
    Reload reload_;
    unsigned id_ = 0;
    int generation_ = 0;
    bool owns_id_ = true;
    bool premultiplied_ = false;
    bool mipmaps_ = false;
    bool opaque_ = false;
};

}  // namespace eng
