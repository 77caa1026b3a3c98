/*
 * Remembers the last visible size and emits resolution_changed when a size notice brings a
 * different one, or whenever the application resumes.
 */
#include "game/services/resolution_monitor.h"

#include "engine/core/notification.h"
#include "engine/platform/display.h"

namespace game {

namespace {
ResolutionMonitor* instance = nullptr;
}

ResolutionMonitor::ResolutionMonitor() : eng::Node("ResolutionMonitor") {}

ResolutionMonitor::~ResolutionMonitor() {
    if (instance == this) instance = nullptr;
}

ResolutionMonitor* ResolutionMonitor::get() { return instance; }

eng::Vec2 ResolutionMonitor::read_visible_size() {
    eng::Display* display = eng::Display::current();
    // Without a display the size reads as zero.
    return display ? display->visible_size() : eng::Vec2(0.0f);
}

void ResolutionMonitor::_enter_tree() {
    instance = this;
    // Taken on entry so that a first notice with the same size is not mistaken for a change.
    visible_size_ = read_visible_size();
}

void ResolutionMonitor::_exit_tree() {
    if (instance == this) instance = nullptr;
}

void ResolutionMonitor::_notification(int what) {
    if (what == eng::NOTIFICATION_VISIBLE_SIZE_CHANGED) {
        const eng::Vec2 size = read_visible_size();
        if (size == visible_size_) return;
        // Stored before the signal goes out, so a repeated notice for this size stays quiet even
        // while listeners run.
        visible_size_ = size;
        resolution_changed.emit();
    } else if (what == eng::NOTIFICATION_APPLICATION_RESUMED) {
        // Emits without comparing, as a resume asks for a new layout even at the same size.
        resolution_changed.emit();
    }
}

}  // namespace game
