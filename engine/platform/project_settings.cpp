/*
 * Keeps one shared settings object that a load or a test replaces whole; while it is null,
 * `current` falls back to a constant object with the defaults.
 */
#include "engine/platform/project_settings.h"

#include "engine/data/record_file.h"
#include "engine/platform/content_root.h"

namespace eng {

namespace {
std::shared_ptr<ProjectSettings>& installed() {
    static std::shared_ptr<ProjectSettings> settings;
    return settings;
}
}  // namespace

std::vector<RecordField> ProjectSettings::describe() {
    using P = ProjectSettings;
    return {field("design_viewport_width", &P::design_viewport_width),
            field("design_viewport_height", &P::design_viewport_height),
            field("window_override_width", &P::window_override_width),
            field("window_override_height", &P::window_override_height),
            field("application_version", &P::application_version),
            field("cloud_store_enabled", &P::cloud_store_enabled),
            field("main_scene", &P::main_scene)};
}

// The reference is good only until the next `load` or `set_current`, which may free the object
// behind it: fetch it anew rather than keep it.
const ProjectSettings& ProjectSettings::current() {
    static const ProjectSettings defaults;
    return installed() ? *installed() : defaults;
}

bool ProjectSettings::load(const std::filesystem::path& file) {
    RecordRegistry::add<ProjectSettings>();
    auto settings =
        RecordFile::as<ProjectSettings>(RecordFile::load(file, RecordFile::Cache::BYPASS), file.string());
    if (!settings) return false;
    // Reached only with a complete object, so a failed load never leaves half-read settings in
    // force.
    installed() = settings;
    return true;
}

bool ProjectSettings::load_content() { return load(content_file("project_settings")); }

void ProjectSettings::set_current(std::shared_ptr<ProjectSettings> settings) {
    installed() = std::move(settings);
}

}  // namespace eng
