/*
 * Turns the display's safe area into four margins and sets them as theme overrides on the
 * container. A resolution notice reads the display, and only changed metrics lead through compute
 * to apply; a change of layout direction goes to apply directly with the margins already known.
 */
#include "game/widgets/margin_container_safe_area.h"

#include <cmath>

#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "game/services/resolution_monitor.h"

namespace game {

SafeArea::SafeArea(std::string name) : eng::MarginContainer(std::move(name)) {}

SafeArea::Margins SafeArea::compute(const DisplayMetrics& display, const std::string& platform, bool desktop,
                                    int extra_margin) {
    Margins m;
    m.left = display.safe_position.x;
    // A screen 2400 wide with a safe area starting at 100 and 2200 wide leaves 100 on the right.
    m.right = display.screen_size.x - (display.safe_position.x + display.safe_size.x);
    m.top = display.safe_position.y;
    m.bottom = display.screen_size.y - (display.safe_position.y + display.safe_size.y);
    if (platform == "iOS") {
        // Whole-number division drops the remainder, so an inset of 47 becomes 23.
        m.left /= 2;
        m.right /= 2;
        m.top /= 2;
        m.bottom /= 2;
    } else if (platform == "Android") {
        m.bottom += 36;
        m.left += 12;
        m.right += 12;
    } else if (desktop) {
        m = Margins{};
    }
    // Added after the platform step, so the extra margin is neither halved on iOS nor cleared on
    // desktop.
    m.left += extra_margin;
    m.right += extra_margin;
    m.top += extra_margin;
    m.bottom += extra_margin;
    return m;
}

SafeArea::DisplayMetrics SafeArea::read_display() const {
    DisplayMetrics metrics;
    eng::Display* display = eng::Display::current();
    // Without a display the metrics stay all zero, which equals the initial last_, so the first
    // read then applies nothing.
    if (!display) return metrics;
    eng::Rect2 safe = display->safe_area();
    metrics.safe_position = {static_cast<int>(std::lround(safe.position.x)),
                             static_cast<int>(std::lround(safe.position.y))};
    metrics.safe_size = {static_cast<int>(std::lround(safe.size.x)),
                         static_cast<int>(std::lround(safe.size.y))};
    metrics.screen_size = display->screen_size();
    return metrics;
}

void SafeArea::_ready() {
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) {
        monitor->resolution_changed.connect(this, [this] { _on_resolution_changed(); });
    }
    _on_resolution_changed();
}

void SafeArea::_on_resolution_changed() {
    DisplayMetrics now = read_display();
    // extra_margin is not part of this comparison; changing it alone takes effect only at the next
    // change of the metrics.
    if (now == last_) return;
    last_ = now;
    margins_ = compute(now, eng::Os::name(), eng::Os::has_feature("pc"), extra_margin);
    apply();
}

void SafeArea::apply() {
    // The container swaps left and right under a right-to-left layout; a notch does not move with the text.
    bool rtl = is_layout_rtl();
    // With 40 on the screen's left and 0 on its right, a right-to-left layout gets "margin_left" 0
    // and "margin_right" 40, which the container's swap puts back in place.
    add_theme_constant_override("margin_left", rtl ? margins_.right : margins_.left);
    add_theme_constant_override("margin_right", rtl ? margins_.left : margins_.right);
    add_theme_constant_override("margin_top", margins_.top);
    add_theme_constant_override("margin_bottom", margins_.bottom);
}

void SafeArea::_layout_direction_changed() {
    eng::MarginContainer::_layout_direction_changed();
    apply();
}

}  // namespace game
