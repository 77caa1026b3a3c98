/*
 * Decides when each frame starts and how much time it reports. With working vsync the swap sets
 * the pace; otherwise the pacer waits for a deadline one period after the last. Too many short
 * swaps in a row switch it from the first way to the second. Waiting combines a sleep that ends
 * early with yielding up to the deadline.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/core/log.h"

namespace eng {

namespace {
// Seconds: the sleep aims between 0.25 and 2 ms before the deadline, starting at 1 ms.
constexpr double MIN_WAKE_MARGIN = 0.00025;
constexpr double MAX_WAKE_MARGIN = 0.002;
constexpr double FIRST_WAKE_MARGIN = 0.001;

class SystemPaceClock : public PaceClock {
  public:
    using Clock = std::chrono::steady_clock;
    double now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
    void sleep_until(double time) override {
        std::this_thread::sleep_until(Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(time))));
    }
    void yield() override { std::this_thread::yield(); }
};
}  // namespace

PaceClock& PaceClock::system() {
    static SystemPaceClock clock;
    return clock;
}

FramePacer::FramePacer(PaceClock& clock)
    : clock_(clock),
      last_start_(clock.now()),
      // The first frame begins at once.
      deadline_(-std::numeric_limits<double>::infinity()),
      wake_margin_(FIRST_WAKE_MARGIN) {}

PacedFrame FramePacer::begin_frame(const PaceInput& input) {
    double now = clock_.now();
    double rate = input.refresh_rate > 0.0 ? input.refresh_rate : DEFAULT_REFRESH_RATE;
    double period = input.hidden ? HIDDEN_PERIOD : 1.0 / rate;

    bool swap_paces = input.vsync && !input.hidden && !vsync_distrusted_;
    if (swap_paces) {
        // At 60 Hz a frame shorter than about 8.3 ms counts as short; one longer frame resets the
        // count.
        short_swaps_ = now - last_start_ < period * 0.5 ? short_swaps_ + 1 : 0;
        if (short_swaps_ >= SHORT_SWAPS_TO_DISTRUST) {
            vsync_distrusted_ = true;
            swap_paces = false;
            logf(
                "FramePacer: the swap does not wait for the display although vsync is on; frames are paced "
                "at {:.0f} Hz instead",
                rate);
        }
    }

    if (swap_paces) {
        // Keeps the deadline current, so a later switch to timed pacing continues from this frame.
        deadline_ = now;
    } else {
        double deadline = deadline_ + period;
        if (now < deadline) {
            wait_until(deadline);
            now = clock_.now();
            // Stores the planned time, not the actual wake-up, so lateness does not add up. At 100
            // Hz, a wake-up at 5.0102 for 5.010 is still followed by 5.020.
            deadline_ = deadline;
        } else {
            // A late frame restarts the schedule, so no burst of short frames follows to catch up.
            deadline_ = now;
        }
    }

    PacedFrame frame;
    // Time beyond the cap is lost, since last_start_ still moves to the real time.
    frame.delta = std::min(now - last_start_, MAX_DELTA);
    last_start_ = now;
    if (input.hidden) {
        // The count starts at 0, so the first hidden frame is drawn.
        frame.draw = hidden_frames_ % HIDDEN_DRAW_EVERY == 0;
        ++hidden_frames_;
    } else {
        hidden_frames_ = 0;
    }
    return frame;
}

void FramePacer::wait_until(double deadline) {
    // The system's sleep comes back late by a varying amount: sleep to a little before the deadline, learn
    // how late it woke, and yield for the rest.
    double wake = deadline - wake_margin_;
    if (wake > clock_.now()) {
        clock_.sleep_until(wake);
        // From a 1 ms margin, waking 1.2 ms late raises it to 1.5 ms, while waking on time lowers
        // it to 0.98 ms.
        double late = clock_.now() - wake;
        // Up at once, down slowly, so that one late wake-up is not followed by another.
        wake_margin_ =
            std::clamp(std::max(wake_margin_ * 0.98, late * 1.25), MIN_WAKE_MARGIN, MAX_WAKE_MARGIN);
    }
    while (clock_.now() < deadline) clock_.yield();
}

}  // namespace eng
