// Millisecond clock since start. Tests switch it to manual time that the frame driver advances,
// so nothing in a test depends on the wall clock.
#pragma once

#include <cstdint>

namespace eng {

// Milliseconds since the program started (or since manual time was switched on).
uint64_t ticks_msec();
uint64_t ticks_usec();

namespace clock {
// Manual time: the clock stands still until advance() moves it.
void set_manual(bool manual);
bool is_manual();
void advance(double seconds);
}  // namespace clock

}  // namespace eng
