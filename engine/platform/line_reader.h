// Reads text lines from a file descriptor (standard input by default) on a thread of its own and hands
// complete lines to the main loop, so a slow or silent writer never holds up a frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class LineReader {
  public:
    // A line longer than this is handed on as `too_long`, its text cut, the rest of it dropped.
    static constexpr std::size_t MAX_LINE_BYTES = 4096;

    struct Line {
        std::string text;
        bool too_long = false;
    };

    explicit LineReader(int fd = 0);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The complete lines read since the last call, oldest first.
    std::vector<Line> take_lines();
    // True once the writer has closed its end and every line has been taken.
    bool finished();

  private:
    void run();
    void deliver(bool too_long);

    int fd_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::deque<Line> lines_;
    bool end_of_input_ = false;
    std::string partial_;
    bool partial_too_long_ = false;
    std::thread thread_;
};

}  // namespace eng
