#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "idle_child.h"

int main(int argc, char** argv) {
    // The idle benchmarks start this program again to run the game in a process of its own.
    if (argc == 4 && std::string(argv[1]) == bench::IDLE_CHILD_FLAG) {
        return bench::run_idle_child(argv[2], std::atoi(argv[3]));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
