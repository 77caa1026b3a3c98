// Turns sprite batches into GL draw calls on the window or a render target; counts calls and frames, and
// keeps the driver at most two frames behind.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/frame_stats.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"

namespace eng {

class RenderTarget;
class SpriteBatch;
struct BatchCommand;
struct PixelRect;

class Renderer {
  public:
    // Needs a current GL 3.3 context (the window makes one).
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The colour the window is cleared to every frame.
    void set_clear_color(const Color& color) { clear_color_ = color; }
    const Color& clear_color() const { return clear_color_; }

    // Starts a frame on a window whose drawable is `size` pixels.
    void begin_frame(Vec2i size);
    // Clears the target (its own clear colour) and draws the batch into it. Targets are drawn before the
    // window in a frame so the window can show their pictures.
    void render_to_target(RenderTarget& target, const SpriteBatch& batch);
    // Clears the window and draws the batch into it.
    void render_to_window(const SpriteBatch& batch);
    // Closes the frame: the draw-call count and the frame rate move on.
    void end_frame();
    // A frame that would have shown just what the window shows already, so nothing was drawn: it counts
    // in the frame rate as the same picture shown once more.
    void frame_unchanged();
    // After the window's swap: marks the frame's end in the driver's queue and waits while the frame
    // before it is still being drawn, so that the driver never holds more than two frames.
    void frame_swapped();
    // Waits until the driver has drawn everything it was given.
    void finish();

    // Draw calls issued during the last finished frame.
    int draw_calls() const { return last_draw_calls_; }
    // Frames finished during the last whole second.
    float fps() const { return stats_.fps(); }
    // Frames the driver had still to draw at the last swap, that one included: 2 at most.
    int frames_in_flight() const { return frames_in_flight_; }
    // The longest time between two finished frames, in milliseconds, over the last whole second or the
    // second under way, whichever had the longer one.
    double worst_frame_ms() const { return stats_.worst_frame_ms(); }
    // The window's picture as drawn so far this frame, top row first.
    Image read_pixels() const;
    Image read_pixels(RenderTarget& target) const;

  private:
    // Target pixels (y down) to clip space, and one pixel in texture units: the same for every run of a
    // batch.
    struct TargetSpace {
        float scale_x, scale_y, offset_x, offset_y;
        Vec2 pixel;
    };

    void draw(const SpriteBatch& batch, Vec2i size, bool top_down);
    void upload(const SpriteBatch& batch);
    // The run's program with its uniforms, blending and textures; false when it has no program to draw with.
    bool bind_material(const BatchCommand& cmd, const SpriteBatch& batch, const TargetSpace& space);
    void copy_screen(Vec2i size);
    // Scissors a run to its clip, or lifts the scissor for a run without one.
    void apply_clip(const std::optional<PixelRect>& clip, Vec2i size, bool top_down);

    Color clear_color_{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2i window_size_{0, 0};
    std::shared_ptr<Shader> default_shader_;
    std::shared_ptr<Shader> picture_shader_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned white_ = 0;
    unsigned screen_copy_ = 0;
    Vec2i screen_copy_size_{0, 0};
    int draw_calls_ = 0;
    int last_draw_calls_ = 0;
    FrameStats stats_;
    // The GL fences of the frames swapped and not yet drawn, oldest first.
    std::deque<void*> fences_;
    int frames_in_flight_ = 0;
};

}  // namespace eng
