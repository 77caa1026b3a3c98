/*
 * Reads CPU clocks through one shared helper and scans /proc/self/status for the memory peak; no
 * state is kept between calls, so a cost is the difference of two readings.
 */
#include "process_stats.h"

#include <time.h>

#include <fstream>
#include <string>

namespace bench {

namespace {
double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

double thread_cpu_seconds() { return cpu_seconds(CLOCK_THREAD_CPUTIME_ID); }

double process_cpu_seconds() { return cpu_seconds(CLOCK_PROCESS_CPUTIME_ID); }

double peak_rss_mb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
        // Drops the rest of the line so that the next word read is a key again.
        status.ignore(4096, '\n');
    }
    return 0.0;
}

}  // namespace bench
