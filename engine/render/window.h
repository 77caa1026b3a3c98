// The game's one SDL window with its OpenGL 3.3 core context and the renderer that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "Patchwork";
    Vec2i size{1280, 720};
    // Negative: centred on the screen.
    Vec2i position{-1, -1};
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
};

class GlLoader;

class Window {
  public:
    // Null, with one log line saying why, when SDL or GL cannot give a window.
    static std::unique_ptr<Window> create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window's size in screen coordinates: the real drawable's, in the system's ratio of coordinates
    // to pixels. A size asked for is the system's to grant.
    Vec2i size() const;
    void set_size(Vec2i size);
    // The size in pixels of what OpenGL really draws into; differs from size() on high-DPI screens.
    // SDL reports the size it asked the system for (a refused fullscreen included) until the system
    // answers, and with no window manager it never does: the drawable itself is asked.
    Vec2i pixel_size() const { return pixels_; }
    // Reads the drawable's size again; after any window event, and after each request.
    void update_size();
    Vec2i position() const;
    void set_position(Vec2i position);
    // True only when the window really covers its screen, not when fullscreen was merely asked for.
    bool fullscreen() const;
    // Desktop fullscreen: the screen's own mode, no mode switch.
    void set_fullscreen(bool on);
    bool vsync() const { return vsync_; }
    void set_vsync(bool on);
    bool has_focus() const;
    // Hidden or minimised: nothing of it shows.
    bool hidden() const;
    // The refresh rate of the screen the window is on, in Hz; 0 when the system does not say.
    int refresh_rate() const;
    // The index of the display the window is on.
    int display_index() const;

    Renderer& renderer() { return *renderer_; }
    // Shows the frame drawn since the last swap; returns once at most two frames wait in the driver.
    void swap();
    SDL_Window* sdl_window() const { return window_; }
    // The window last made and still open; null with none.
    static Window* current();
    // Threads with contexts sharing this window's, for filling textures away from the frames; made on
    // first use, null where the platform gives none.
    GlLoader* loader();

  private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    Vec2i pixels_{0, 0};
    // Where the window stood when fullscreen was asked for: its place while that request is unanswered.
    Vec2i windowed_position_{0, 0};
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<GlLoader> loader_;
    bool loader_tried_ = false;
};

}  // namespace eng
