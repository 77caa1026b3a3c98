// The one folder that every content path (images, shaders, tables) is relative to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Set once at start-up (from --content or next to the executable); tests point it at a fixture.
void set_content_root(const std::filesystem::path& root);
const std::filesystem::path& content_root();
// The file that a content path names; an absolute path is taken as it stands.
std::filesystem::path content_file(std::string_view content_path);

}  // namespace eng
