/*
 * Maps the game's relative paths to files below one folder and does the file work there.
 * Operations that take a game path get the real one from resolve, so the rule on what is allowed
 * sits in one place. The folder is worked out anew on each call, from the override or else the
 * environment, so set_root takes effect at once.
 */
#include "engine/data/user_data.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/data/atomic_file.h"

namespace eng {

namespace {

std::filesystem::path default_root() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Unset, empty and relative values are all passed over in favour of HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "patchwork";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "patchwork";
}

std::optional<std::filesystem::path>& root_override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

}  // namespace

std::filesystem::path UserData::root() { return root_override() ? *root_override() : default_root(); }

void UserData::set_root(const std::filesystem::path& root) {
    if (root.empty()) {
        root_override().reset();
    } else {
        root_override() = root;
    }
}

std::optional<std::filesystem::path> UserData::resolve(std::string_view path) {
    std::filesystem::path relative(path);
    // Joining an absolute path with / would discard root() altogether.
    bool escapes = relative.has_root_path();
    // Compares whole parts, so "a..b" passes, while "saves/../x" is refused even though it would
    // stay inside.
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (escapes) {
        logf("UserData: refused a path outside the user-data folder: {}", path);
        return std::nullopt;
    }
    // Joining an empty path would leave a trailing separator on the folder.
    return path.empty() ? root() : root() / relative;
}

bool UserData::exists(std::string_view path) {
    auto file = resolve(path);
    std::error_code error;
    return file && std::filesystem::exists(*file, error);
}

bool UserData::make_dir(std::string_view path) {
    auto folder = resolve(path);
    if (!folder) return false;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // create_directories returns false for a folder that already exists, so the outcome is tested
    // instead.
    if (std::filesystem::is_directory(*folder, error)) return true;
    logf("UserData: cannot make the folder {}", folder->string());
    return false;
}

bool UserData::remove(std::string_view path) {
    if (path.empty()) {
        log("UserData: refused to remove the user-data folder itself");
        return false;
    }
    auto file = resolve(path);
    if (!file) return false;
    std::error_code error;
    // std::filesystem::remove only removes a folder that is empty, which is what is asked.
    if (std::filesystem::remove(*file, error)) return true;
    // remove returns false without setting an error when nothing was there, hence the second text.
    logf("UserData: cannot remove {}: {}", file->string(), error ? error.message() : "no such file");
    return false;
}

std::optional<std::string> UserData::read_text(std::string_view path) {
    auto file = resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        logf("UserData: cannot read {}", file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool UserData::write_text(std::string_view path, std::string_view text) {
    if (path.empty()) {
        log("UserData: cannot write text to the user-data folder itself");
        return false;
    }
    auto file = resolve(path);
    if (!file) return false;
    std::error_code error;
    // Makes only the root folder, not folders named in path.
    std::filesystem::create_directories(root(), error);
    return AtomicFile::write(*file, text);
}

}  // namespace eng
