/*
 * Gathers quads and caller-written geometry into one vertex array and one index array, and cuts
 * the index array into runs that share texture, material and clip. Both push_quad and reserve go
 * through reserve_run, which extends the last run or opens a new one and grows the arrays. The
 * clip given to set_clip holds for later reservations until it changes or clear drops it. Reserved
 * indices belong to the latest reservation, so they must be written before the next one.
 */
#include "engine/render/sprite_batch.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
std::uint32_t byte(float v) {
    // Clamped first, so a channel cannot spill into its neighbour's bits in pack; adding a half
    // then rounds to nearest, and 0.5 becomes 128.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}
}  // namespace

std::uint32_t SpriteBatch::pack(const Color& c) {
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void SpriteBatch::clear() {
    // The arrays keep their size and stale contents; the counts alone say what is in use.
    vertex_count_ = 0;
    index_count_ = 0;
    commands_.clear();
    clip_.reset();
    clip_number_ = BatchCommand::NO_CLIP;
    clips_.clear();
}

void SpriteBatch::set_clip(const std::optional<PixelRect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        clip_number_ = BatchCommand::NO_CLIP;
    } else if (!commands_.empty() && clip_of(commands_.back()) == clip) {
        // Back to the last run's clip before anything was drawn with another: that run goes on.
        clip_number_ = commands_.back().clip;
    } else {
        // Returning to an earlier rectangle after drawing with another stores it again, so equal
        // clips can have different numbers.
        clips_.push_back(*clip);
        clip_number_ = static_cast<std::int32_t>(clips_.size()) - 1;
    }
}

std::optional<PixelRect> SpriteBatch::clip_of(const BatchCommand& command) const {
    if (command.clip == BatchCommand::NO_CLIP) return std::nullopt;
    return clips_[static_cast<std::size_t>(command.clip)];
}

BatchVertex* SpriteBatch::reserve(TextureStorage* texture, ShaderMaterial* material,
                                  std::uint32_t vertex_count, std::uint32_t index_count, bool copy_screen) {
    BatchVertex* first = reserve_run(texture, material, vertex_count, index_count, copy_screen);
    // The caller writes colours the batch never sees.
    commands_.back().plain_white = false;
    return first;
}

BatchVertex* SpriteBatch::reserve_run(TextureStorage* texture, ShaderMaterial* material,
                                      std::uint32_t vertex_count, std::uint32_t index_count,
                                      bool copy_screen) {
    // A screen copy must open a run even when nothing else differs, as the copy is taken before
    // the run. Later draws without one may still join it.
    if (copy_screen || commands_.empty() || commands_.back().texture != texture ||
        commands_.back().material != material || commands_.back().clip != clip_number_) {
        commands_.push_back({texture, material, static_cast<std::uint32_t>(index_count_), 0, copy_screen,
                             true, clip_number_});
    }
    commands_.back().index_count += index_count;
    if (vertex_count_ + vertex_count > vertices_.size()) {
        // At least doubling keeps resizes rare: from empty, 4 vertices give room for 1028. A
        // resize moves the array, so pointers from earlier reservations no longer hold.
        vertices_.resize(std::max(vertices_.size() * 2, vertex_count_ + vertex_count + 1024));
    }
    if (index_count_ + index_count > indices_.size()) {
        indices_.resize(std::max(indices_.size() * 2, index_count_ + index_count + 1536));
    }
    reserve_base_ = static_cast<std::uint32_t>(vertex_count_);
    reserve_indices_ = index_count;
    vertex_count_ += vertex_count;
    index_count_ += index_count;
    return vertices_.data() + reserve_base_;
}

void SpriteBatch::push_quad(TextureStorage* texture, ShaderMaterial* material, const Vec2 corners[4],
                            const Rect2& uv, std::uint32_t color, const Rect2& local) {
    BatchVertex* v = reserve_run(texture, material, 4, 6, false);
    // One tinted quad clears the flag for the whole run, and later white quads cannot set it
    // again.
    commands_.back().plain_white = commands_.back().plain_white && color == OPAQUE_WHITE;
    Vec2 uv_end = uv.end();
    Vec2 local_end = local.end();
    v[0] = {corners[0], uv.position, color, local.position};
    v[1] = {corners[1], {uv_end.x, uv.position.y}, color, {local_end.x, local.position.y}};
    v[2] = {corners[2], uv_end, color, local_end};
    v[3] = {corners[3], {uv.position.x, uv_end.y}, color, {local.position.x, local_end.y}};
    std::uint32_t b = reserve_base_;
    std::uint32_t* i = reserved_indices();
    // Two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    i[0] = b;
    i[1] = b + 1;
    i[2] = b + 2;
    i[3] = b;
    i[4] = b + 2;
    i[5] = b + 3;
}

bool SpriteBatch::same_draws(const SpriteBatch& other) const {
    // Compared as bytes: a vertex has no padding, and a float that differs only in its bits draws the same
    // at worst once more.
    static_assert(sizeof(BatchVertex) == 3 * sizeof(Vec2) + sizeof(std::uint32_t));
    const auto same_command = [&](const BatchCommand& a, const BatchCommand& b) {
        // Textures and materials are compared by pointer, so changed contents go unnoticed here.
        // Clips are compared as rectangles, since their numbers depend on each batch's history.
        return a.texture == b.texture && a.material == b.material && a.first_index == b.first_index &&
               a.index_count == b.index_count && a.copy_screen == b.copy_screen &&
               a.plain_white == b.plain_white && clip_of(a) == other.clip_of(b);
    };
    // Equal counts come first: they bound the byte comparisons below, which must not reach the
    // stale tail of either array.
    return vertex_count_ == other.vertex_count_ && index_count_ == other.index_count_ &&
           std::equal(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
                      same_command) &&
           (vertex_count_ == 0 || std::memcmp(vertices_.data(), other.vertices_.data(),
                                              vertex_count_ * sizeof(BatchVertex)) == 0) &&
           (index_count_ == 0 ||
            std::memcmp(indices_.data(), other.indices_.data(), index_count_ * sizeof(std::uint32_t)) == 0);
}

}  // namespace eng
