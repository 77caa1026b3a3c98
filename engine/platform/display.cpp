/*
 * Answers questions about the screen and window, from SDL and the Window when there is one and
 * from stored headless values otherwise. Scaling requests wait until begin_frame, which applies
 * them, measures the window and announces a changed visible area. The coordinate mappings use the
 * sizes measured there, so they stay consistent through a frame. System events pass through
 * handle_event and become notifications to the scene tree.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/render/window.h"

namespace eng {

namespace {
Display* current_display = nullptr;
constexpr float FALLBACK_DPI = 96.0f;
constexpr Vec2i FALLBACK_SCREEN{1920, 1080};
}  // namespace

// The headless size is raised to at least 1 on both sides. The first measurement is silent, as
// nobody can have connected to the signal yet.
Display::Display(Window* window, Vec2i headless_window_size)
    : window_(window), headless_size_(glm::max(headless_window_size, Vec2i(1))) {
    if (current_display != nullptr) log("Display: a second display service replaces the current one");
    current_display = this;
    update_visible_size(false);
}

Display::~Display() {
    // A display that has already been replaced must not clear the pointer to its successor.
    if (current_display == this) current_display = nullptr;
}

Display* Display::current() { return current_display; }

Vec2i Display::screen_size() const {
    SDL_DisplayMode mode;
    int index = window_ ? window_->display_index() : 0;
    // Without SDL video, as in a headless run, the query is skipped and the fallback is used. Its
    // log line appears once per Display, through the mutable flag.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.w > 0 &&
        mode.h > 0) {
        return {mode.w, mode.h};
    }
    if (!screen_reported_) {
        screen_reported_ = true;
        logf("Display: the system reports no screen size; taking {}x{}", FALLBACK_SCREEN.x,
             FALLBACK_SCREEN.y);
    }
    return FALLBACK_SCREEN;
}

std::vector<Rect2> Display::screen_areas() const {
    std::vector<Rect2> areas;
    const int count = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumVideoDisplays() : 0;
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        // A screen whose bounds cannot be read is left out of the list.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            areas.emplace_back(static_cast<float>(bounds.x), static_cast<float>(bounds.y),
                               static_cast<float>(bounds.w), static_cast<float>(bounds.h));
        }
    }
    // The list returned is never empty: one screen at the origin stands in when none was found.
    if (areas.empty()) {
        Vec2i size = screen_size();
        areas.emplace_back(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y));
    }
    return areas;
}

int Display::current_screen() const {
    const int index = window_ ? window_->display_index() : 0;
    return index >= 0 && index < static_cast<int>(screen_areas().size()) ? index : 0;
}

float Display::reported_screen_dpi() const {
    float diagonal = 0.0f;
    int index = window_ ? window_->display_index() : 0;
    // Only the diagonal value is asked for; SDL accepts null for the other two.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0.0f) {
        return diagonal;
    }
    return 0.0f;
}

float Display::screen_dpi() const {
    // Callers that must tell a real value from the fallback use reported_screen_dpi, which gives 0
    // instead.
    if (float reported = reported_screen_dpi(); reported > 0.0f) return reported;
    if (!dpi_reported_) {
        dpi_reported_ = true;
        logf("Display: the system reports no DPI; taking {}", FALLBACK_DPI);
    }
    return FALLBACK_DPI;
}

Rect2 Display::safe_area() const {
    // Desktop systems have no insets; SDL 2 reports none for any system.
    Vec2i size = screen_size();
    return {0.0f, 0.0f, float(size.x), float(size.y)};
}

Vec2i Display::window_size() const {
    if (window_) return window_->pixel_size();
    // Headless fullscreen leaves headless_size_ untouched, so the earlier size comes back when it
    // ends.
    return headless_fullscreen_ ? screen_size() : headless_size_;
}

void Display::set_window_size(Vec2i size) {
    if (size.x <= 0 || size.y <= 0) {
        logf("Display: window size {}x{} refused; both sides must be positive", size.x, size.y);
        return;
    }
    if (window_) {
        window_->set_size(size);
    } else {
        headless_size_ = size;
    }
}

Vec2i Display::window_position() const { return window_ ? window_->position() : headless_position_; }

void Display::set_window_position(Vec2i position) {
    if (window_) {
        window_->set_position(position);
    } else {
        headless_position_ = position;
    }
}

bool Display::is_fullscreen() const { return window_ ? window_->fullscreen() : headless_fullscreen_; }

void Display::set_fullscreen(bool on) {
    if (window_) {
        window_->set_fullscreen(on);
    } else {
        headless_fullscreen_ = on;
    }
}

void Display::set_content_scale(ContentScaleMode mode, float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0.0f)) {
        logf("Display: content scale factor {} refused; it must be above 0", factor);
        return;
    }
    // A later call before the next frame replaces this one.
    pending_ = {mode, factor};
    has_pending_ = true;
}

Vec2 Display::window_to_visible(Vec2 window_point) const {
    Vec2 pixels = window_point;
    if (window_) {
        // Pointer positions come in window coordinates, which differ from pixels on high-DPI screens.
        Vec2 points(window_->size());
        // With a window of 800x600 points and 1600x1200 pixels, the point (400, 300) becomes pixel
        // (800, 600). A fixed scale of 2 then maps it back to (400, 300) visible units. The check
        // avoids dividing by a zero size.
        if (points.x > 0.0f && points.y > 0.0f) pixels *= Vec2(window_->pixel_size()) / points;
    }
    return visible_to_pixels().affine_inverse().xform(pixels);
}

WindowToVisible Display::input_mapping() const {
    // Both scaling modes stretch the visible area over the whole window.
    Vec2 window = window_ ? Vec2(window_->size()) : Vec2(pixel_size_);
    // Pointer input arrives in window points, so the mapping starts from those and not from
    // pixels.
    return {window, Rect2(Vec2(0.0f), window), visible_size_};
}

Transform2D Display::visible_to_pixels() const {
    return scaling_.visible_to_pixels(Vec2(pixel_size_), design_viewport_);
}

void Display::update_visible_size(bool announce) {
    // Stored before the early return, because the pixel mapping can change while the visible size
    // does not. Under fitted scaling with a 1280x720 design and factor 1, growing the window from
    // 1280x720 to 2560x1440 keeps the visible size but doubles the pixels per unit.
    pixel_size_ = window_size();
    Vec2 visible = scaling_.visible_size(Vec2(pixel_size_), design_viewport_);
    if (visible == visible_size_) return;
    visible_size_ = visible;
    if (!announce) return;
    // The new size is already stored, so receivers can read it. Signal listeners hear of it before
    // the tree does.
    visible_size_changed.emit();
    notify(NOTIFICATION_VISIBLE_SIZE_CHANGED);
}

void Display::begin_frame() {
    // Applied before measuring, so a new scale and a resize in the same frame lead to a single
    // announcement.
    if (has_pending_) {
        scaling_ = pending_;
        has_pending_ = false;
    }
    update_visible_size(true);
}

bool Display::handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            // Size changes and their refusals alike: the drawable tells which.
            if (window_) window_->update_size();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    notify(NOTIFICATION_APPLICATION_FOCUS_OUT);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    notify(NOTIFICATION_APPLICATION_FOCUS_IN);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    notify(NOTIFICATION_APPLICATION_RESUMED);
                    break;
                default:
                    // Size changes are read at the start of the next frame; closing the last window
                    // comes again as SDL_QUIT.
                    break;
            }
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            notify(NOTIFICATION_APPLICATION_RESUMED);
            return true;
        case SDL_QUIT:
            // The tree gets the notice before the quit request is made.
            notify(NOTIFICATION_WM_CLOSE_REQUEST);
            quit();
            return true;
        case SDL_KEYDOWN:
            // Repeats are ignored, so holding the key asks to go back once. The result stays false
            // to let input see the key as well.
            if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK && !event.key.repeat) {
                notify(NOTIFICATION_WM_GO_BACK_REQUEST);
            }
            return false;
        default:
            return false;
    }
}

void Display::quit(int exit_code) {
    if (SceneTree* tree = SceneTree::current()) {
        tree->quit(exit_code);
    } else {
        log("Display: quit asked with no scene tree running");
    }
}

void Display::notify(int what) {
    // With no tree running, the notice is dropped.
    if (SceneTree* tree = SceneTree::current()) tree->propagate_notification(what);
}

}  // namespace eng
