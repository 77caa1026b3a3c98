/*
 * A worker thread polls the descriptor, splits the bytes at line breaks and queues the lines for
 * the main loop to take. The partial line belongs to that thread alone; the queue and the end flag
 * are shared under the mutex. The flag is set after the last line is queued, so `finished` cannot
 * turn true ahead of it.
 */
#include "engine/platform/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

namespace {
// How often the reader looks at its stop flag while the writer is silent.
constexpr int POLL_MS = 50;
}  // namespace

// `thread_` is declared last, so all that `run` uses is initialised before it starts.
LineReader::LineReader(int fd) : fd_(fd), thread_([this] { run(); }) {}

LineReader::~LineReader() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

std::vector<LineReader::Line> LineReader::take_lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Line> out(std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end()));
    lines_.clear();
    return out;
}

bool LineReader::finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return end_of_input_ && lines_.empty();
}

void LineReader::deliver(bool too_long) {
    std::string text = std::move(partial_);
    partial_.clear();
    partial_too_long_ = false;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(Line{std::move(text), too_long});
}

void LineReader::run() {
    char buffer[1024];
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        int ready = ::poll(&p, 1, POLL_MS);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        ssize_t n = ready < 0 ? -1 : ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // 0 is the end of the input and a negative count an error; both end the reading.
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            char c = buffer[i];
            if (c == '\n') {
                deliver(partial_too_long_);
            } else if (partial_.size() < MAX_LINE_BYTES) {
                partial_.push_back(c);
            } else {
                // With 5000 bytes before the break, the first 4096 are kept and 904 dropped.
                partial_too_long_ = true;
            }
        }
    }
    // A last line without its line break still counts.
    if (!partial_.empty() || partial_too_long_) deliver(partial_too_long_);
    std::lock_guard<std::mutex> lock(mutex_);
    end_of_input_ = true;
}

}  // namespace eng
