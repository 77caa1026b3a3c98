// The project's settings from the content file "project_settings": viewport, window size, version, cloud.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/record_base.h"

#ifndef PATCHWORK_VERSION
#define PATCHWORK_VERSION "0.0.0"
#endif

namespace eng {

class ProjectSettings : public RecordBase<ProjectSettings> {
  public:
    static constexpr std::string_view TYPE = "ProjectSettings";
    static std::vector<RecordField> describe();

    // The settings in force: those last loaded, else the defaults below.
    static const ProjectSettings& current();
    // Reads the file; a missing or malformed one is logged and leaves the settings in force unchanged.
    static bool load(const std::filesystem::path& file);
    // Reads "project_settings" of the content root.
    static bool load_content();
    // Tests install their own settings; null restores the defaults.
    static void set_current(std::shared_ptr<ProjectSettings> settings);

    int design_viewport_width = 1000;
    int design_viewport_height = 1000;
    int window_override_width = 1280;
    int window_override_height = 720;
    std::string application_version = PATCHWORK_VERSION;
    // The local stand-in for a cloud key-value store is off unless this turns it on.
    bool cloud_store_enabled = false;
    // The scene the program starts; debug builds may name another with "--main-scene".
    std::string main_scene = "GameScene";
};

}  // namespace eng
