/*
 * Reads time from the steady clock or from a hand-advanced counter, with one flag choosing the
 * source for both tick functions.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace eng {

namespace {
using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point start_time = SteadyClock::now();
bool manual_mode = false;
double manual_seconds = 0.0;
}  // namespace

uint64_t ticks_usec() {
    if (manual_mode) {
        // Adding 0.5 rounds to the nearest microsecond; plain truncation would lose one when
        // summed steps land just below it.
        return static_cast<uint64_t>(manual_seconds * 1e6 + 0.5);
    }
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - start_time).count());
}

uint64_t ticks_msec() { return ticks_usec() / 1000; }

namespace clock {
void set_manual(bool manual) {
    manual_mode = manual;
    manual_seconds = 0.0;
}
bool is_manual() { return manual_mode; }
void advance(double seconds) { manual_seconds += seconds; }
}  // namespace clock

}  // namespace eng
