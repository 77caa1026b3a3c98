/*
 * Keeps the content root in a function-local static, created on first use as the working
 * directory, and joins relative content paths to it.
 */
#include "engine/platform/content_root.h"

namespace eng {

namespace {
std::filesystem::path& root_storage() {
    static std::filesystem::path root = ".";
    return root;
}
}  // namespace

void set_content_root(const std::filesystem::path& root) { root_storage() = root; }

const std::filesystem::path& content_root() { return root_storage(); }

std::filesystem::path content_file(std::string_view content_path) {
    std::filesystem::path p(content_path);
    if (p.is_absolute()) return p;
    return root_storage() / p;
}

}  // namespace eng
