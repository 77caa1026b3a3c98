// The process that BM_TitleIdle and BM_PlayIdle start: the real main loop on the title, or in a play of the
// owl at the widest zoom, measured for a span of wall time; it writes its figures to a pipe and then runs
// on until it is asked to quit.
#pragma once

#include <string>

namespace bench {

inline constexpr const char* IDLE_CHILD_FLAG = "--idle-child";

// Runs the child for `scene` ("title" or "owl"), writing one line of figures to `fd`; returns the exit code.
int run_idle_child(const std::string& scene, int fd);

}  // namespace bench
