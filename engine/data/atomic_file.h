// Replaces a whole file so that a crash or a failed step never leaves it half written.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace eng {

// The steps of a replacement, in the order they run.
enum class SaveStep { OPEN, WRITE, FLUSH, FSYNC, RENAME, FOLDER_FSYNC };

class AtomicFile {
  public:
    // Called before each step; returning true makes that step fail as if the system had refused it.
    using FaultHook = std::function<bool(SaveStep)>;

    // Writes `text` to a temporary file beside `path`, syncs it and renames it over `path`, then syncs the
    // folder. On a failure before the rename the old file is untouched; the failure is logged, false
    // returned.
    static bool write(const std::filesystem::path& path, std::string_view text);

    // The temporary file that `write` uses for `path` in this process; one left by a crash is overwritten by
    // the next save of a process with the same id, and is never mistaken for the file itself.
    static std::filesystem::path temp_path_for(const std::filesystem::path& path);

    // Removes, in `folder` and below, the temporary files of writes whose process is gone (a crash or a
    // kill during a save); those of live processes stay. Gives how many were removed, each one logged.
    static int remove_stale_temps(const std::filesystem::path& folder);

    // Tests inject failures here; an empty hook turns injection off.
    static void set_fault_hook(FaultHook hook);

    static std::string_view step_name(SaveStep step);
};

}  // namespace eng
