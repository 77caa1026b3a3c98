// Start-up: arguments, content root, window, engine, game scene, loop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"
#include "engine/platform/line_reader.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "game/debug/capture_script.h"
#include "game/game_arguments.h"
#include "game/main_scene.h"
#include "game/static_scripts.h"

namespace {

// /proc/self/exe is a link to the running program and canonical() follows it, so the content
// folder is found beside the real binary whatever the working directory: /opt/game/patchwork gives
// /opt/game/content. The error_code form reports failure instead of throwing, and the working
// directory is used then.
std::filesystem::path default_content_root() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return std::filesystem::current_path() / "content";
    return exe.parent_path() / "content";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::ParsedArguments parsed = game::parse_arguments(args);
    if (parsed.show_help) {
        std::fputs(game::help_text(argv[0]).c_str(), stdout);
        return 0;
    }
    // Problems are logged first; has_unknown alone decides whether they end the run here with code
    // 2, otherwise start-up goes on.
    for (const std::string& problem : parsed.problems) eng::log(problem);
    if (parsed.has_unknown) return 2;

    eng::Os::set_user_args(parsed.user_args);
    std::filesystem::path content =
        parsed.content_dir ? std::filesystem::path(*parsed.content_dir) : default_content_root();
    if (!std::filesystem::is_directory(content)) {
        eng::logf("Content folder not found: {} (build the game, or give --content DIR)", content.string());
        return 1;
    }
    // Set before load_content(), which needs the root, and so before the window, whose size comes
    // from the loaded settings.
    eng::set_content_root(content);
    const std::vector<std::string> refused =
        game::check_content_arguments(parsed, game::StaticScripts::content_expansions());
    for (const std::string& problem : refused) eng::log(problem);
    if (!refused.empty()) return 2;
    eng::ProjectSettings::load_content();

    const eng::ProjectSettings& settings = eng::ProjectSettings::current();
    eng::WindowOptions window;
    window.size = {settings.window_override_width, settings.window_override_height};
    // A capture run is driven by a script on standard input; it outlives the tree that reads it.
    std::unique_ptr<eng::LineReader> capture_commands;
    eng::MainLoop loop;
    if (!loop.open(window)) return 1;
    loop.display().set_design_viewport({static_cast<float>(settings.design_viewport_width),
                                        static_cast<float>(settings.design_viewport_height)});
    if (!game::start_main_scene(loop.tree(), game::main_scene_name())) return 2;
    if (game::is_capture_run()) {
        capture_commands = std::make_unique<eng::LineReader>(0);
        auto* script = loop.tree().root()->add<game::CaptureScript>();
        // The lambda holds a bare pointer to the reader. Locals are destroyed in reverse order, so
        // loop and its tree go before capture_commands; declared the other way round, the script
        // could be left with a dangling pointer.
        script->source = [reader = capture_commands.get()] { return reader->take_lines(); };
    }
    // Comes after the scene and any capture script are in the tree.
    loop.tree().mark_ready();
    return loop.run();
}
