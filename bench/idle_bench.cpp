// The real main loop left alone, headless, in a process of its own so that its memory is its own: on the
// title (BM_TitleIdle) and in a play of the owl at the widest zoom (BM_PlayIdle/owl). Then the process is
// sent SIGTERM and the time it takes to exit is counted: what a player waits for when quitting.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>

#include "headless_game.h"
#include "idle_child.h"

extern char** environ;

namespace {

// Start-up, the slide into a play and the measured span, with room to spare on a busy machine.
constexpr int CHILD_REPORT_TIMEOUT_MS = 120000;
constexpr int CHILD_QUIT_TIMEOUT_MS = 60000;

struct ChildFigures {
    double cpu_cores = 0, fps = 0, peak_rss_mb = 0, wall = 0, in_flight_max = 0, worst_frame_ms = 0;
};

bool read_line(int fd, std::string& line, int timeout_ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    char c = 0;
    while (true) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) return false;
        if (read(fd, &c, 1) != 1) return false;
        if (c == '\n') return true;
        line += c;
    }
}

// Waits for the child to exit; false when it does not within the time.
bool wait_exit(pid_t pid, int timeout_ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        usleep(1000);
    }
    return false;
}

void run_idle(benchmark::State& state, const char* scene) {
    bench::HeadlessGame::set_driver_environment();
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) return state.SkipWithError("no pipe");
        std::string fd_text = std::to_string(fds[1]);
        std::string flag = bench::IDLE_CHILD_FLAG;
        char* argv[] = {const_cast<char*>("patchwork_bench"), flag.data(), const_cast<char*>(scene),
                        fd_text.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return state.SkipWithError("the child did not start");
        }
        std::string line;
        bool reported = read_line(fds[0], line, CHILD_REPORT_TIMEOUT_MS);
        close(fds[0]);
        ChildFigures f;
        std::istringstream in(line);
        if (!reported ||
            !(in >> f.cpu_cores >> f.fps >> f.peak_rss_mb >> f.wall >> f.in_flight_max >> f.worst_frame_ms)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return state.SkipWithError("the child gave no figures");
        }
        auto asked = std::chrono::steady_clock::now();
        kill(pid, SIGTERM);
        if (!wait_exit(pid, CHILD_QUIT_TIMEOUT_MS)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return state.SkipWithError("the child did not quit");
        }
        double quit_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
        state.SetIterationTime(f.wall);
        state.counters["cpu_cores"] = f.cpu_cores;
        state.counters["fps"] = f.fps;
        state.counters["peak_rss_mb"] = f.peak_rss_mb;
        state.counters["frames_in_flight_max"] = f.in_flight_max;
        state.counters["worst_frame_ms"] = f.worst_frame_ms;
        state.counters["quit_ms"] = quit_ms;
    }
}

void BM_TitleIdle(benchmark::State& state) { run_idle(state, "title"); }
BENCHMARK(BM_TitleIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PlayIdle(benchmark::State& state) { run_idle(state, "owl"); }
BENCHMARK(BM_PlayIdle)
    ->Name("BM_PlayIdle/owl")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
