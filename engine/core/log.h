// The game's one-level error log, with a capture that tests use to assert exact messages.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes one message to the log (stderr, and every active capture).
void log(std::string_view message);

template <class... Args>
void logf(fmt::format_string<Args...> format, Args&&... args) {
    log(fmt::format(format, std::forward<Args>(args)...));
}

// While alive, records every logged message; captures nest. Stderr output is kept unless muted.
class LogCapture {
  public:
    explicit LogCapture(bool mute_stderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // How many lines contain `text`.
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    friend void log(std::string_view message);
    std::vector<std::string> lines_;
    bool mute_stderr_;
};

}  // namespace eng
