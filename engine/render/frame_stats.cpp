/*
 * Collects frame ends into stretches of at least one second and publishes the rate and the longest
 * gap as each stretch closes.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>

namespace eng {

void FrameStats::frame_ended(double seconds) {
    if (!started_) {
        started_ = true;
        second_start_ = last_end_ = seconds;
        return;
    }
    ++frames_in_second_;
    worst_in_second_ms_ = std::max(worst_in_second_ms_, (seconds - last_end_) * 1000.0);
    last_end_ = seconds;
    double elapsed = seconds - second_start_;
    if (elapsed >= 1.0) {
        // Divides by the real length: 30 frames in 1.25 seconds give 24.
        fps_ = static_cast<float>(frames_in_second_ / elapsed);
        frames_in_second_ = 0;
        second_start_ = seconds;
        worst_ms_ = worst_in_second_ms_;
        worst_in_second_ms_ = 0.0;
    }
}

}  // namespace eng
