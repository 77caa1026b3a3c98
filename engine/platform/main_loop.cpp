#include "engine/platform/main_loop.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <csignal>

#include "engine/core/log.h"
#include "engine/input/controller_icons.h"
#include "engine/input/input_map.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/frame_capture.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {
std::atomic<bool> interrupted{false};
extern "C" void on_interrupt(int) { interrupted = true; }
}  // namespace

MainLoop::MainLoop(TreeOptions options) : tree_(std::make_unique<SceneTree>(options)) {
#ifdef __GLIBC__
    // Large buffers (decoded pictures, atlas pages on their way to the GPU, a software driver's textures)
    // go back to the system when freed. Left to itself, glibc raises this threshold to the largest block
    // freed so far and keeps the next such blocks in the heap, where a play's load stays resident.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD_BYTES);
#endif
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
}

MainLoop::~MainLoop() {
    Gui::global().detach();
    InputMap::global().detach();
    // The tree's nodes may still hold textures: they go before the GL context.
    tree_.reset();
    controllers_.reset();
    display_.reset();
    window_.reset();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool MainLoop::open(const WindowOptions& options) {
    window_ = Window::create(options);
    if (!window_) return false;
    display_ = std::make_unique<Display>(window_.get());
    controllers_ = std::make_unique<GameControllers>();
    InputMap& input = InputMap::global();
    input.load_default_actions();
    input.attach(*tree_);
    ControllerIcons::global().follow(input);
    Gui::global().attach(*tree_);
    Gui::global().follow_display(*display_);
    return true;
}

void MainLoop::request_close() {
    if (close_sent_) return;
    close_sent_ = true;
    tree_->propagate_notification(NOTIFICATION_WM_CLOSE_REQUEST);
    tree_->quit(0);
}

void MainLoop::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            request_close();
            continue;
        }
        // The window system may have lost what the window showed; the next frame is drawn whatever it holds.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            redraw_ = true;
        }
        bool focus_lost = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        if (focus_lost) {
            // A finger held while the window went away would never be released.
            for (auto& e : translator_.cancel_touches()) tree_->push_input(std::move(e));
        }
        if (display_ && display_->handle_event(event)) continue;
        if (controllers_ && controllers_->handle_event(event)) continue;
        for (auto& e : translator_.translate(event)) tree_->push_input(std::move(e));
    }
    if (interrupted.exchange(false)) request_close();
}

void MainLoop::run_frame(double delta, bool draw) { step(delta, draw ? Draw::ALWAYS : Draw::NOTHING); }

void MainLoop::step(double delta, Draw draw) {
    pump_events();
    display_->begin_frame();
    translator_.set_mapping(display_->input_mapping());
    tree_->process_frame(delta);
    // Nobody sees the frame in which the game was asked to quit; drawing it would only delay the exit.
    if (draw == Draw::NOTHING || tree_->quit_requested()) return;
    Vec2i pixels = display_->window_size();
    if (draw == Draw::ALWAYS || redraw_ || FrameCapture::global().pending()) {
        drawer_.draw_frame(tree_->root(), window_->renderer(), pixels, display_->visible_size(),
                           display_->visible_to_pixels());
    } else if (!drawer_.draw_frame_if_changed(tree_->root(), window_->renderer(), pixels,
                                              display_->visible_size(), display_->visible_to_pixels())) {
        // The window keeps showing the last picture swapped in.
        return;
    }
    redraw_ = false;
    FrameCapture::global().service(window_->renderer());
    window_->swap();
}

int MainLoop::run() {
    FramePacer pacer;
    while (!tree_->quit_requested()) {
        PacedFrame frame = pacer.begin_frame(
            {static_cast<double>(window_->refresh_rate()), window_->vsync(), window_->hidden()});
        step(frame.delta, frame.draw ? Draw::IF_CHANGED : Draw::NOTHING);
    }
    return tree_->exit_code();
}

}  // namespace eng
