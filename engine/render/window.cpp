/*
 * Opens an SDL window with an OpenGL 3.3 core context, owns the renderer and the loader that
 * depend on it, and takes them down before the context. Sizes rest on pixels_, measured by
 * update_size from the context's draw surface and converted to window points by size. Changes of
 * size or fullscreen made here measure again at once; others show when update_size next runs. The
 * fullscreen state is judged by SDL's flag and the measured size together, and position relies on
 * that.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_loader.h"

namespace eng {

namespace {

// Set at the end of a successful create, so a half-built window is not reachable through
// current(). A later window replaces it, and the destructor clears it only if it still points at
// that window.
Window* current_window = nullptr;

// The current context's draw surface, through whichever of EGL (Wayland, the offscreen driver) and GLX (X11)
// made it; {0, 0} when neither answers.
Vec2i drawable_of_current_context() {
    // Whether EGL is there at all is asked first, since its functions cannot be called without the
    // library.
    if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        EGLint w = 0, h = 0;
        EGLDisplay display = eglGetCurrentDisplay();
        EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
        if (eglQuerySurface(display, surface, EGL_WIDTH, &w) &&
            eglQuerySurface(display, surface, EGL_HEIGHT, &h))
            return {w, h};
        return {0, 0};
    }
    if (glXGetCurrentContext() != nullptr) {
        unsigned w = 0, h = 0;
        ::Display* display = glXGetCurrentDisplay();
        GLXDrawable drawable = glXGetCurrentDrawable();
        glXQueryDrawable(display, drawable, GLX_WIDTH, &w);
        glXQueryDrawable(display, drawable, GLX_HEIGHT, &h);
        return {static_cast<int>(w), static_cast<int>(h)};
    }
    return {0, 0};
}

// With no display SDL falls back to its offscreen driver, and the game would run on unseen at full speed.
// Unless a driver is asked for, only those of displays that may be there are tried; failing, one line says
// what to do.
bool start_video() {
    // SDL also answers this hint from the SDL_VIDEODRIVER environment variable, so a driver chosen
    // there is left alone.
    const bool driver_chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    std::string drivers;
    if (!driver_chosen) {
        // SDL tries the list in order: with both variables set it is "x11,wayland,KMSDRM".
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
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A negative coordinate centres that axis alone: (-1, 40) is centred across and placed at 40
    // down.
    int x = options.position.x < 0 ? SDL_WINDOWPOS_CENTERED : options.position.x;
    int y = options.position.y < 0 ? SDL_WINDOWPOS_CENTERED : options.position.y;
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(options.title.c_str(), x, y, options.size.x, options.size.y, flags);
    if (!window->window_) {
        logf("Window: SDL gives no window: {}", SDL_GetError());
        // The destructor shuts video down only when there is a window, so this path does it
        // itself; the later failures leave it to the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        logf("Window: no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // The version can be asked only with a context current. It is major times ten plus minor, so
    // 33 stands for 3.3.
    if (epoxy_gl_version() < 33) {
        logf("Window: OpenGL {}.{} is too old, 3.3 is needed", epoxy_gl_version() / 10,
             epoxy_gl_version() % 10);
        return nullptr;
    }
    // Announced before the renderer is made, because TextureStorage gives out no textures while
    // gl_generation() is 0.
    gl_context_created();
    window->set_vsync(options.vsync);
    window->update_size();
    window->renderer_ = std::make_unique<Renderer>();
    current_window = window.get();
    return window;
}

Window::~Window() {
    if (current_window == this) current_window = nullptr;
    // The loaders' contexts go before the one they share.
    loader_.reset();
    // The renderer goes while the context still exists, as GL objects can be deleted only through
    // a live one.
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
    Vec2i points, pixels;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    if (pixels.x <= 0 || pixels.y <= 0) return points;
    // Scales the measured pixels by SDL's ratio of points to pixels: with 800 points for 1600
    // pixels, a measured width of 1200 gives 600. Multiplying before dividing matters in whole
    // numbers, where 800 / 1600 would be 0.
    return {pixels_.x * points.x / pixels.x, pixels_.y * points.y / pixels.y};
}

void Window::set_size(Vec2i size) {
    SDL_SetWindowSize(window_, size.x, size.y);
    update_size();
}

void Window::update_size() {
    // Asks about whichever context is current on this thread, so this window's must be; SDL's own
    // figure serves when no surface answers.
    Vec2i real = drawable_of_current_context();
    if (real.x <= 0 || real.y <= 0) SDL_GL_GetDrawableSize(window_, &real.x, &real.y);
    pixels_ = real;
}

Vec2i Window::position() const {
    // SDL's flag can be set while the window does not yet cover the screen; until it does, the
    // position saved before the switch is the answer.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 && !fullscreen())
        return windowed_position_;
    Vec2i p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    return p;
}

void Window::set_position(Vec2i position) { SDL_SetWindowPosition(window_, position.x, position.y); }

bool Window::fullscreen() const {
    // The desktop fullscreen flag includes this bit, so either kind of fullscreen passes the test.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) return false;
    SDL_Rect screen;
    // When the display's bounds cannot be had, the flag alone decides.
    if (SDL_GetDisplayBounds(display_index(), &screen) != 0) return true;
    const Vec2i points = size();
    // The flag is not enough: on a 1920x1080 display a flagged window still measuring 1280x720
    // does not count as fullscreen.
    return points.x >= screen.w && points.y >= screen.h;
}

void Window::set_fullscreen(bool on) {
    // Saved before the switch, while the window still has its own place; asking again when already
    // fullscreen leaves the saved value as it is.
    if (on && !fullscreen()) windowed_position_ = position();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logf("Window: cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    }
    // Measured after a failure too, so pixels_ follows what the window really is and not what was
    // asked.
    update_size();
}

// vsync_ records the outcome, not the wish: it is true only if vsync was asked for and SDL
// accepted the interval.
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
    // 0 stands for an unknown rate, so callers must check before dividing by it.
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// SDL reports failure as a negative index; taking 0 falls back to the first display.
int Window::display_index() const { return std::max(SDL_GetWindowDisplayIndex(window_), 0); }

Window* Window::current() { return current_window; }

GlLoader* Window::loader() {
    // The loader is made on first request, and tried once: if that fails, later calls return null
    // without another attempt.
    if (!loader_tried_ && context_ != nullptr) {
        loader_tried_ = true;
        loader_ = GlLoader::create(window_, context_);
    }
    return loader_.get();
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    // The renderer is told after the swap, once the frame has been handed over.
    renderer_->frame_swapped();
}

}  // namespace eng
