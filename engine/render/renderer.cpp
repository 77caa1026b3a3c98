/*
 * Draws sprite batches with GL, into render targets or the window, and paces the frames.
 * begin_frame() sets the window size and resets the draw count, the render calls add to it, and
 * end_frame() publishes it. Both render calls clear their surface and go through draw(), which
 * uploads the batch once and then, for each command, takes a screen copy if asked, sets the clip,
 * binds the material and draws. The constructor, the destructor and the drawing calls need a
 * current GL context. frame_swapped() keeps a queue of fences so that the driver does not fall far
 * behind.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture_storage.h"

namespace eng {

namespace {
// Unit 0 holds the run's own texture and unit 1 the screen copy, so material textures start after
// them.
constexpr int FIRST_MATERIAL_TEXTURE_UNIT = 2;
constexpr GLuint64 FENCE_WAIT_SLICE_NS = 100'000'000;
// Fifty slices of 100 ms make up the 5 s that the message in frame_swapped() speaks of.
constexpr int FENCE_WAIT_SLICES = 50;

// Every vertex of the run at full opacity.
bool run_is_opaque(const BatchCommand& cmd, const SpriteBatch& batch) {
    // The top byte of a packed colour is its alpha, so 0xFF000000 passes and 0x80FFFFFF fails. The
    // scan stops at the first vertex that fails.
    const auto indices = batch.indices().subspan(cmd.first_index, cmd.index_count);
    return std::all_of(indices.begin(), indices.end(),
                       [&](std::uint32_t i) { return batch.vertices()[i].color >> 24 == 0xFF; });
}

// Joins several lambdas into one callable, so that std::visit picks the one matching the type a
// parameter holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

Renderer::Renderer()
    : default_shader_(Shader::from_source(Shader::default_fragment_source(), "batch")),
      picture_shader_(Shader::from_source(Shader::picture_fragment_source(), "batch picture")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this element buffer, and each attribute pointer below remembers
    // the vertex buffer bound when it is set, so all three binds must come first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, local)));

    const std::uint32_t white = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter wants mipmaps; without this setting a texture of one level
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // This texture gets its storage in copy_screen(), once a size is known.
    glGenTextures(1, &screen_copy_);
    glBindTexture(GL_TEXTURE_2D, screen_copy_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const auto& shader : {default_shader_, picture_shader_}) {
        if (shader->program() == 0)
            logf("Renderer: the {} program failed; its runs will not be drawn", shader->name());
    }
}

Renderer::~Renderer() {
    for (void* fence : fences_) glDeleteSync(static_cast<GLsync>(fence));
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &screen_copy_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void Renderer::begin_frame(Vec2i size) {
    // At least one pixel each way, since draw() divides by the size.
    window_size_ = glm::max(size, Vec2i(1));
    draw_calls_ = 0;
}

void Renderer::render_to_target(RenderTarget& target, const SpriteBatch& batch) {
    if (!target.bind()) return;
    const Color& c = target.clear_color();
    // The target holds premultiplied pixels, so its clear colour is multiplied too: (1, 0.5, 0) at
    // alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(batch, target.size(), true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::render_to_window(const SpriteBatch& batch) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_size_.x, window_size_.y);
    glClearColor(clear_color_.r, clear_color_.g, clear_color_.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(batch, window_size_, false);
}

void Renderer::end_frame() {
    last_draw_calls_ = draw_calls_;
    stats_.frame_ended(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Keeps the frame timing going without publishing a draw count, so the last drawn frame's count
// stands.
void Renderer::frame_unchanged() {
    stats_.frame_ended(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void Renderer::frame_swapped() {
    fences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // A zero timeout only polls. Fences signal in the order they were made, so the first
    // unfinished one ends the search.
    while (!fences_.empty() &&
           glClientWaitSync(static_cast<GLsync>(fences_.front()), 0, 0) != GL_TIMEOUT_EXPIRED) {
        glDeleteSync(static_cast<GLsync>(fences_.front()));
        fences_.pop_front();
    }
    // Counted before the wait below, so it shows how far the driver was behind at the swap.
    frames_in_flight_ = static_cast<int>(fences_.size());
    // Waiting on the frame before last lets the game build the next frame while the driver draws this one,
    // and no further: a deeper queue only shows input later and holds memory for every frame in it.
    while (fences_.size() >= 2) {
        auto fence = static_cast<GLsync>(fences_.front());
        GLenum waited = GL_TIMEOUT_EXPIRED;
        for (int slice = 0; slice < FENCE_WAIT_SLICES && waited == GL_TIMEOUT_EXPIRED; ++slice) {
            // The flush bit sends the fence itself to the driver; a fence still sitting in the
            // command buffer might never signal.
            waited = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, FENCE_WAIT_SLICE_NS);
        }
        if (waited == GL_TIMEOUT_EXPIRED || waited == GL_WAIT_FAILED) {
            log("Renderer: the driver has not finished a frame in 5 s; drawing on without waiting for it");
        }
        // Dropped even after a timeout, so the loop ends with one fence left whatever the driver
        // does.
        glDeleteSync(fence);
        fences_.pop_front();
    }
}

void Renderer::finish() { glFinish(); }

// Copies from the framebuffer now bound, so in a target's batch it takes the target's picture and
// in the window's batch the window's.
void Renderer::copy_screen(Vec2i size) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, screen_copy_);
    // glCopyTexSubImage2D needs storage that already exists. Surfaces of different sizes share
    // this texture, so a change from one size to another allocates it again.
    if (screen_copy_size_ != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        screen_copy_size_ = size;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    // Other code here binds textures without choosing a unit and counts on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
}

// Limits drawing to the clip, or lifts the limit when there is none. In a window 600 pixels high,
// a clip at y 10 with height 50 starts at GL row 600 - 10 - 50 = 540; in a target it starts at row
// 10.
void Renderer::apply_clip(const std::optional<PixelRect>& clip, Vec2i size, bool top_down) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = *clip;
    // GL counts rows from the bottom; a target drawn top down already has its first row there.
    int y = top_down ? r.y : size.y - r.y - r.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, y, r.width, r.height);
}

// Draws the commands in batch order, since later ones blend over earlier ones. The projection maps
// pixels to GL's -1..1: with a height of 600, row 0 goes to 1 and row 600 to -1 in the window, and
// the other way round in a target.
void Renderer::draw(const SpriteBatch& batch, Vec2i size, bool top_down) {
    if (batch.commands().empty()) return;
    upload(batch);
    // A render target is drawn upside down in GL terms so that its first row is the picture's top, like
    // every image texture.
    const TargetSpace space{2.0f / size.x, top_down ? 2.0f / size.y : -2.0f / size.y, -1.0f,
                            top_down ? -1.0f : 1.0f, Vec2(1.0f / size.x, 1.0f / size.y)};
    for (const BatchCommand& cmd : batch.commands()) {
        // Comes before the index test, so a command without indices can still take a copy; the
        // copy holds what earlier commands drew.
        if (cmd.copy_screen) copy_screen(size);
        if (cmd.index_count == 0) continue;
        apply_clip(batch.clip_of(cmd), size, top_down);
        if (!bind_material(cmd, batch, space)) continue;
        // The last argument is a byte offset into the bound element buffer: first_index 6 gives
        // byte 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(cmd.index_count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.first_index) * sizeof(std::uint32_t)));
        ++draw_calls_;
    }
    // Clears and read-backs cover the whole target.
    glDisable(GL_SCISSOR_TEST);
    // Unbound so that an element buffer bound elsewhere cannot replace the one this vertex array
    // remembers.
    glBindVertexArray(0);
}

// Replaces the contents of both buffers and leaves the vertex array bound, which the draw calls
// after it rely on. The array is bound first because the element buffer binding belongs to it.
void Renderer::upload(const SpriteBatch& batch) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(BatchVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices().size() * sizeof(std::uint32_t)),
                 batch.indices().data(), GL_STREAM_DRAW);
}

// Sets the program, uniforms, blending and textures for one run; false means the program is
// unusable and the run must be skipped. A material without a shader gets the default program but
// keeps the blending of materials.
bool Renderer::bind_material(const BatchCommand& cmd, const SpriteBatch& batch, const TargetSpace& space) {
    Shader* shader = default_shader_.get();
    if (cmd.material && cmd.material->shader()) {
        shader = cmd.material->shader().get();
    } else if (!cmd.material && cmd.plain_white) {
        shader = picture_shader_.get();
    }
    unsigned program = shader->program();
    if (program == 0) return false;
    glUseProgram(program);
    glUniform4f(shader->uniform_location("u_projection"), space.scale_x, space.scale_y, space.offset_x,
                space.offset_y);
    if (cmd.material) {
        // Materials speak straight alpha; the batch program premultiplied.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform2f(shader->uniform_location("u_screen_pixel_size"), space.pixel.x, space.pixel.y);
        if (cmd.material->reads_screen()) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, screen_copy_);
        }
        // Units are handed out only to textures the shader has a uniform for: two of them get
        // units 2 and 3. A parameter without a location is passed over and uses up none.
        int unit = FIRST_MATERIAL_TEXTURE_UNIT;
        for (const auto& [name, value] : cmd.material->parameters()) {
            int loc = shader->uniform_location(name);
            if (loc < 0) continue;
            std::visit(Overloaded{
                           [&](float f) { glUniform1f(loc, f); },
                           [&](Vec2 v) { glUniform2f(loc, v.x, v.y); },
                           [&](const Color& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); },
                           [&](const std::shared_ptr<Texture>& t) {
                               glActiveTexture(GL_TEXTURE0 + unit);
                               unsigned id = t ? t->storage()->gl_id() : 0;
                               glBindTexture(GL_TEXTURE_2D, id ? id : white_);
                               glUniform1i(loc, unit++);
                           },
                       },
                       value);
        }
        glActiveTexture(GL_TEXTURE0);
    } else {
        // The colour already carries its alpha, so it is added at full weight. Alpha builds up the
        // same way: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // A software driver reads back every pixel it blends; an opaque picture drawn opaque hides what is
    // under it without that.
    if (!cmd.material && cmd.texture && cmd.texture->opaque() &&
        (cmd.plain_white || run_is_opaque(cmd, batch))) {
        // With alpha 1 the blend would give the source colour unchanged, so the result is the same
        // without it. Runs with a material stay blended, since a shader can put out an alpha of
        // its own.
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    // Unit 0 is active on both paths here. White stands in for a missing texture or one without a
    // GL id.
    unsigned tex = cmd.texture ? cmd.texture->gl_id() : white_;
    glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
    return true;
}

Image Renderer::read_pixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image(window_size_.x, window_size_.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window_size_.x, window_size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the window's bottom row first, while an Image starts at the top.
    image.flip_vertically();
    return image;
}

Image Renderer::read_pixels(RenderTarget& target) const {
    if (!target.bind()) return Image();
    Image image(target.size().x, target.size().y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.size().x, target.size().y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No flip here: draw() puts the first picture row of a target at GL row 0, so the rows already
    // run top to bottom.
    return image;
}

}  // namespace eng
