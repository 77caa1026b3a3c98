#include "engine/data/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> FileText::read(const std::filesystem::path& file, std::size_t max_bytes,
                                          std::string_view what) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for good. The kind is
    // checked on the opened file itself, so nothing can be swapped in between.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        if (errno == ENOENT) {
            logf("{}: cannot open {}", file.string(), what);
        } else {
            logf("{}: cannot open {}: {}", file.string(), what, std::strerror(errno));
        }
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        logf("{}: cannot read {}: {}", file.string(), what, std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        logf("{}: {} is {}, not a regular file; not read", file.string(), what, kind_of(info.st_mode));
        return std::nullopt;
    }
    auto over_cap = [&] {
        logf("{}: {} is over {} bytes; not read", file.string(), what, max_bytes);
        return std::nullopt;
    };
    if (max_bytes != 0 && static_cast<std::size_t>(info.st_size) > max_bytes) return over_cap();

    // The size is only a first guess: the file may grow while it is read, so the cap holds here too.
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            logf("{}: cannot read {}: {}", file.string(), what, std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        if (max_bytes != 0 && text.size() + static_cast<std::size_t>(got) > max_bytes) return over_cap();
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace eng
