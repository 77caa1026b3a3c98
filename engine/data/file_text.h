// Reads a whole file as text, but only a regular file (links followed) and never more than a byte cap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileText {
  public:
    // The text, or nothing (logged, naming the file and why) for a file that is missing, not a regular
    // file (a FIFO, a device, a folder), larger than `max_bytes` (0: no cap) or unreadable. Never blocks on
    // a FIFO and never reads an endless device. `what` names the file in messages: "the record file".
    static std::optional<std::string> read(const std::filesystem::path& file, std::size_t max_bytes = 0,
                                           std::string_view what = "the file");
};

}  // namespace eng
