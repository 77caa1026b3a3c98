// The CPU side of drawing: vertices, indices and the runs of one texture and shader that become draw calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class TextureStorage;
class ShaderMaterial;

struct BatchVertex {
    Vec2 position;  // target pixels
    Vec2 uv;
    std::uint32_t color;  // RGBA8, straight alpha, red in the lowest byte
    Vec2 local;           // the item's own coordinates, for shader materials
};

// A rectangle of whole target pixels, y down from the target's top row.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// One draw call: a run of triangles sharing texture, material and clip.
struct BatchCommand {
    TextureStorage* texture;   // null draws untextured (white)
    ShaderMaterial* material;  // null draws with the batch program
    std::uint32_t first_index;
    std::uint32_t index_count;
    bool copy_screen;  // take a copy of the frame so far before this run
    // Every vertex of the run is opaque white, so its colour changes nothing and the texture is drawn as it
    // is. Known only of quads the batch wrote itself.
    bool plain_white = false;
    // Pixels outside the batch's clip of this number stay untouched (see SpriteBatch::clip_of). A number
    // rather than the rectangle keeps a command small: a frame writes hundreds of them.
    std::int32_t clip = NO_CLIP;
    static constexpr std::int32_t NO_CLIP = -1;
};

class SpriteBatch {
  public:
    // Empties the batch, keeping its memory for the next frame.
    void clear();

    // Following draws touch only the pixels of `clip` (none: the whole target); a change starts a new run.
    void set_clip(const std::optional<PixelRect>& clip);
    const std::optional<PixelRect>& clip() const { return clip_; }
    // The rectangle a run is clipped to; none for the whole target.
    std::optional<PixelRect> clip_of(const BatchCommand& command) const;

    // Room for `vertex_count` vertices and `index_count` indices in the run of this texture and material,
    // starting a new run when they differ from the last one or when `copy_screen` is asked. Returns the
    // first new vertex. The caller writes the indices into `reserved_indices()` as vertex numbers of the
    // whole batch: the first new vertex is number `reserved_base()`.
    BatchVertex* reserve(TextureStorage* texture, ShaderMaterial* material, std::uint32_t vertex_count,
                         std::uint32_t index_count, bool copy_screen = false);
    std::uint32_t* reserved_indices() { return indices_.data() + index_count_ - reserve_indices_; }
    std::uint32_t reserved_base() const { return reserve_base_; }

    // A textured quad, corners given already transformed.
    void push_quad(TextureStorage* texture, ShaderMaterial* material, const Vec2 corners[4], const Rect2& uv,
                   std::uint32_t color, const Rect2& local);

    std::span<const BatchVertex> vertices() const { return {vertices_.data(), vertex_count_}; }
    std::span<const std::uint32_t> indices() const { return {indices_.data(), index_count_}; }
    const std::vector<BatchCommand>& commands() const { return commands_; }

    static std::uint32_t pack(const Color& c);
    static constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;

    // The same draw calls of the same vertices: drawn, both give the same picture.
    bool same_draws(const SpriteBatch& other) const;

  private:
    BatchVertex* reserve_run(TextureStorage* texture, ShaderMaterial* material, std::uint32_t vertex_count,
                             std::uint32_t index_count, bool copy_screen);

    // Sized past the counts and never shrunk: filling a frame then writes into memory that is already there.
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::size_t vertex_count_ = 0;
    std::size_t index_count_ = 0;
    std::vector<BatchCommand> commands_;
    std::optional<PixelRect> clip_;
    std::int32_t clip_number_ = BatchCommand::NO_CLIP;
    std::vector<PixelRect> clips_;
    std::uint32_t reserve_base_ = 0;
    std::uint32_t reserve_indices_ = 0;
};

}  // namespace eng
