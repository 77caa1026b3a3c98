// The app's user-data folder: saves, settings and the local cloud store; the game's paths are relative to it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class UserData {
  public:
    // $XDG_DATA_HOME/patchwork, else ~/.local/share/patchwork, unless overridden.
    static std::filesystem::path root();
    // Tests and capture runs point the folder elsewhere; an empty path restores the default.
    static void set_root(const std::filesystem::path& root);

    // The file a game path names, or nothing (logged) for a path that is absolute or climbs out with "..".
    // The empty path names the folder itself.
    static std::optional<std::filesystem::path> resolve(std::string_view path);

    static bool exists(std::string_view path);
    // Makes the folder and any missing parents; true when it exists afterwards.
    static bool make_dir(std::string_view path);
    // Removes a file or an empty folder.
    static bool remove(std::string_view path);
    // The whole file, or nothing (logged) when it cannot be read.
    static std::optional<std::string> read_text(std::string_view path);
    // Replaces the file atomically (see AtomicFile); the user-data folder itself is made when missing.
    static bool write_text(std::string_view path, std::string_view text);
};

}  // namespace eng
