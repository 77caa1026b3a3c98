// What the benchmarks read of the process itself: CPU time of the calling thread and of the whole process
// (the GL driver's threads included), and its peak resident memory.
#pragma once

namespace bench {

double thread_cpu_seconds();
double process_cpu_seconds();
// VmHWM: the most memory the process has held resident since it started, in MB; 0 when unknown.
double peak_rss_mb();

}  // namespace bench
