// The display and window service: screen metrics, window state, content scaling, the visible area, and
// the system's notices (size, focus, resume, go back, close) delivered to the tree.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/window_to_visible.h"
#include "engine/platform/display_scaling.h"

union SDL_Event;

namespace eng {

class Window;

class Display {
  public:
    // With no window it runs headless: a window of the given size that only changes when told to.
    explicit Display(Window* window = nullptr, Vec2i headless_window_size = {1280, 720});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The live display service (there is one at a time); null before it is made.
    static Display* current();
    Window* window() const { return window_; }

    // --- Screen --------------------------------------------------------------------------------
    // Pixels of the screen the window is on.
    Vec2i screen_size() const;
    // Every connected screen's area in global desktop coordinates (one at the origin when the system
    // reports none), and the index of the one that shows the window.
    std::vector<Rect2> screen_areas() const;
    int current_screen() const;
    // Dots per inch; 96, with one log line, when the system reports none.
    float screen_dpi() const;
    // Dots per inch as the system reports them; 0 when it reports none.
    float reported_screen_dpi() const;
    // The part of the screen free of notches and system bars; the whole screen on desktop.
    Rect2 safe_area() const;

    // --- Window --------------------------------------------------------------------------------
    // The window's drawable size in pixels.
    Vec2i window_size() const;
    void set_window_size(Vec2i size);
    Vec2i window_position() const;
    void set_window_position(Vec2i position);
    bool is_fullscreen() const;
    void set_fullscreen(bool on);

    // --- Content scaling and the visible area -------------------------------------------------
    // The project's design viewport, which fitted scaling shows.
    void set_design_viewport(Vec2 size) { design_viewport_ = size; }
    Vec2 design_viewport() const { return design_viewport_; }
    // Takes effect from the next frame; a factor of 0 or less is refused with a log line.
    void set_content_scale(ContentScaleMode mode, float factor);
    // The scaling in force this frame.
    const DisplayScaling& content_scale() const { return scaling_; }
    // The visible area in its own units: what the world's camera centres on and layers lay out in.
    Vec2 visible_size() const { return visible_size_; }
    // A point in window coordinates (as the system reports pointer and touch positions) in visible-area
    // units, under either scaling mode.
    Vec2 window_to_visible(Vec2 window_point) const;
    // The same mapping in the form the input translator takes: window coordinates (and touch positions,
    // which come as fractions of the window) to visible-area units.
    WindowToVisible input_mapping() const;
    // Visible-area units to window pixels, for drawing.
    Transform2D visible_to_pixels() const;

    // --- Frame and notices ---------------------------------------------------------------------
    // At the start of each frame: applies a pending scaling and the window's current size; when the visible
    // size changed, emits visible_size_changed and sends NOTIFICATION_VISIBLE_SIZE_CHANGED to the tree.
    void begin_frame();
    // Takes the system's window and application events; true when the event was only for the display.
    // The back key still goes on to input after its notice.
    bool handle_event(const SDL_Event& event);
    // Ends the loop after the current frame.
    void quit(int exit_code = 0);

    Signal<> visible_size_changed;

  private:
    void notify(int what);
    void update_visible_size(bool announce);

    Window* window_;
    Vec2i headless_size_;
    Vec2i headless_position_{-1, -1};
    bool headless_fullscreen_ = false;
    Vec2 design_viewport_{1280.0f, 720.0f};
    DisplayScaling scaling_;
    DisplayScaling pending_;
    bool has_pending_ = false;
    Vec2 visible_size_{0.0f, 0.0f};
    Vec2i pixel_size_{0, 0};
    mutable bool dpi_reported_ = false;
    mutable bool screen_reported_ = false;
};

}  // namespace eng
