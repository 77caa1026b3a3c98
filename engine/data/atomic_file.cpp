#include "engine/data/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {

AtomicFile::FaultHook& fault_hook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

// True when the step may run; an injected fault looks like an I/O error to the caller.
bool step_allowed(SaveStep step) {
    if (fault_hook() && fault_hook()(step)) {
        errno = EIO;
        return false;
    }
    return true;
}

constexpr std::string_view TEMP_MARK = ".tmp";

// The writing process of a file named by temp_path_for, or nothing for any other name.
std::optional<pid_t> temp_writer(const std::string& name) {
    const size_t mark = name.rfind(TEMP_MARK);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const char* first = name.data() + mark + TEMP_MARK.size();
    const char* last = name.data() + name.size();
    if (first == last || *first == '0') return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    if (error != std::errc() || end != last || pid <= 0) return std::nullopt;
    return pid;
}

bool process_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool fail(SaveStep step, const std::filesystem::path& path) {
    logf("AtomicFile: {} failed for {}: {}", AtomicFile::step_name(step), path.string(),
         std::strerror(errno));
    return false;
}

}  // namespace

std::string_view AtomicFile::step_name(SaveStep step) {
    switch (step) {
        case SaveStep::OPEN:
            return "open";
        case SaveStep::WRITE:
            return "write";
        case SaveStep::FLUSH:
            return "flush";
        case SaveStep::FSYNC:
            return "fsync";
        case SaveStep::RENAME:
            return "rename";
        case SaveStep::FOLDER_FSYNC:
            return "folder fsync";
    }
    return "?";
}

void AtomicFile::set_fault_hook(FaultHook hook) { fault_hook() = std::move(hook); }

std::filesystem::path AtomicFile::temp_path_for(const std::filesystem::path& path) {
    // One temporary per process: two copies of the game saving the same file never write into each other's.
    std::filesystem::path temp = path;
    temp += std::string(TEMP_MARK) + std::to_string(::getpid());
    return temp;
}

int AtomicFile::remove_stale_temps(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Links are never followed nor removed: only files this writer made itself.
        if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
        const std::optional<pid_t> writer = temp_writer(it->path().filename().string());
        if (writer && process_gone(*writer)) stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale) {
        if (std::filesystem::remove(file, error)) {
            logf("AtomicFile: removed {}, left by a save that never finished", file.string());
            ++removed;
        } else if (error) {
            logf("AtomicFile: cannot remove {}, left by a save that never finished: {}", file.string(),
                 error.message());
        }
    }
    return removed;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temp = temp_path_for(path);
    std::FILE* file = step_allowed(SaveStep::OPEN) ? std::fopen(temp.c_str(), "wb") : nullptr;
    if (!file) return fail(SaveStep::OPEN, temp);

    // Any failure before the rename drops the temporary file and leaves the old one as it was.
    auto abandon = [&](SaveStep step) {
        int saved = errno;
        std::fclose(file);
        std::remove(temp.c_str());
        errno = saved;
        return fail(step, temp);
    };
    if (!step_allowed(SaveStep::WRITE) || std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        return abandon(SaveStep::WRITE);
    }
    if (!step_allowed(SaveStep::FLUSH) || std::fflush(file) != 0) return abandon(SaveStep::FLUSH);
    if (!step_allowed(SaveStep::FSYNC) || ::fsync(fileno(file)) != 0) return abandon(SaveStep::FSYNC);
    if (std::fclose(file) != 0) {
        std::remove(temp.c_str());
        return fail(SaveStep::FLUSH, temp);
    }
    if (!step_allowed(SaveStep::RENAME) || std::rename(temp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        std::remove(temp.c_str());
        errno = saved;
        return fail(SaveStep::RENAME, path);
    }

    // The new text is in place; syncing the folder makes the rename itself survive a power cut.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    int dir = step_allowed(SaveStep::FOLDER_FSYNC)
                  ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                  : -1;
    if (dir < 0) return fail(SaveStep::FOLDER_FSYNC, folder);
    bool synced = ::fsync(dir) == 0;
    int saved = errno;
    ::close(dir);
    errno = saved;
    return synced || fail(SaveStep::FOLDER_FSYNC, folder);
}

}  // namespace eng
