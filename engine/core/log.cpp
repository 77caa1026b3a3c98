/*
 * Hands each message to every living capture, then to stderr unless at least one capture mutes it.
 * Captures join a shared list when built and leave it when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
std::vector<LogCapture*>& captures() {
    // Built on first use, so logging during static initialisation finds a ready list.
    static std::vector<LogCapture*> list;
    return list;
}
}  // namespace

void log(std::string_view message) {
    bool muted = false;
    for (LogCapture* capture : captures()) {
        capture->lines_.emplace_back(message);
        muted = muted || capture->mute_stderr_;
    }
    if (!muted) {
        // A string_view need not be null-terminated, so the length is passed.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
}

LogCapture::LogCapture(bool mute_stderr) : mute_stderr_(mute_stderr) { captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace eng
