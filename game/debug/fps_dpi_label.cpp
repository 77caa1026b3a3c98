/*
 * Formats the frame and screen figures into one line and sets it as the label's text each frame
 * while the label is visible.
 */
#include "game/debug/fps_dpi_label.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/display.h"
#include "engine/render/window.h"
#include "game/debug/debug_mode_follower.h"

namespace game {

FpsDpiLabel::FpsDpiLabel() : eng::Label("fps_dpi_label") {}

std::string FpsDpiLabel::readout(int fps, float dpi, int draw_calls, eng::Vec2i window_size) {
    // A density of zero or less counts as unreported and shows 300; 263.6 shows as 264.
    int shown_dpi = dpi > 0.0f ? static_cast<int>(std::lround(dpi)) : UNKNOWN_DPI;
    return fmt::format("{} FPS | {} DPI | {} DRAW | ({}, {})", fps, shown_dpi, draw_calls, window_size.x,
                       window_size.y);
}

void FpsDpiLabel::_ready() { follow_debug_mode(*this); }

void FpsDpiLabel::_process(double) {
    if (!is_visible_in_tree()) return;
    eng::Display* display = eng::Display::current();
    if (display == nullptr) return;
    eng::Window* window = display->window();
    // Without a window the frame rate and draw calls read 0, while density and size still come
    // from the display.
    int fps = window != nullptr ? static_cast<int>(std::lround(window->renderer().fps())) : 0;
    int draw_calls = window != nullptr ? window->renderer().draw_calls() : 0;
    set_text(readout(fps, display->reported_screen_dpi(), draw_calls, display->window_size()));
}

}  // namespace game
