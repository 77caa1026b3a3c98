#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"

namespace eng {

namespace {

// With no display SDL falls back to its offscreen driver, and the game would run on unseen at full speed.
// Unless a driver is asked for, only those of displays that may be there are tried; failing, one line says
// what to do.
bool start_video() {
    const bool driver_chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    std::string drivers;
    if (!driver_chosen) {
        if (std::getenv("DISPLAY")) drivers += "x11,";
        if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (driver_chosen) {
        logf("Window: SDL video does not start: {}", SDL_GetError());
    } else {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const std::string tried =
            display || wayland ? fmt::format("the display {} cannot be opened", display ? display : wayland)
                               : std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");
        logf("No display found ({}); to run without one, start the game with SDL_VIDEODRIVER=offscreen",
             tried);
    }
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
    if (!start_video()) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = options.position.x < 0 ? SDL_WINDOWPOS_CENTERED : options.position.x;
    int y = options.position.y < 0 ? SDL_WINDOWPOS_CENTERED : options.position.y;
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(options.title.c_str(), x, y, options.size.x, options.size.y, flags);
    if (!window->window_) {
        logf("Window: SDL gives no window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        logf("Window: no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    if (epoxy_gl_version() < 33) {
        logf("Window: OpenGL {}.{} is too old, 3.3 is needed", epoxy_gl_version() / 10,
             epoxy_gl_version() % 10);
        return nullptr;
    }
    gl_context_created();
    window->set_vsync(options.vsync);
    window->renderer_ = std::make_unique<Renderer>();
    return window;
}

Window::~Window() {
    renderer_.reset();
    if (context_) {
        SDL_GL_DeleteContext(context_);
        gl_context_destroyed();
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Vec2i Window::size() const {
    Vec2i s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

void Window::set_size(Vec2i size) { SDL_SetWindowSize(window_, size.x, size.y); }

Vec2i Window::pixel_size() const {
    Vec2i s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

Vec2i Window::position() const {
    Vec2i p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    return p;
}

void Window::set_position(Vec2i position) { SDL_SetWindowPosition(window_, position.x, position.y); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::set_fullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logf("Window: cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    }
}

void Window::set_vsync(bool on) {
    // Some drivers (the headless one among them) have no vsync; the game runs on without it.
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

bool Window::has_focus() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool Window::hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

int Window::refresh_rate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

int Window::display_index() const { return std::max(SDL_GetWindowDisplayIndex(window_), 0); }

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    renderer_->frame_swapped();
}

}  // namespace eng
