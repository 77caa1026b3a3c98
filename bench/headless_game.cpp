/*
 * Sets the process up to run the game without a screen or sound, and takes the engine's overrides
 * back afterwards. The constructor chooses the drivers, makes a scratch save folder and then
 * points the engine at it and at the content. If the folder cannot be made, scratch_ stays empty
 * and the rest of the set-up is skipped, so ok() has to be asked before the game is started.
 */
#include "headless_game.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/scene_library.h"
#include "engine/data/user_data.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"

namespace bench {

void HeadlessGame::set_driver_environment() {
    // The last argument 0 leaves a variable that is already set, so the caller's environment can
    // choose another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
}

std::unique_ptr<eng::Window> HeadlessGame::open_window(eng::Vec2i size) {
    eng::WindowOptions options;
    options.size = size;
    options.vsync = false;
    options.resizable = false;
    return eng::Window::create(options);
}

HeadlessGame::HeadlessGame() {
    set_driver_environment();
    std::string folder = (std::filesystem::temp_directory_path() / "patchwork_bench_XXXXXX").string();
    // mkdtemp writes the name it made over the XXXXXX in place, so folder holds the real path
    // afterwards.
    if (mkdtemp(folder.data()) == nullptr) return;
    scratch_ = folder;
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::UserData::set_root(scratch_);
    eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
    eng::ProjectSettings::load_content();
}

void HeadlessGame::start_afresh() const {
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_);
    eng::SceneLibrary::clear_cache();
    eng::TextureCache::clear();
}

HeadlessGame::~HeadlessGame() {
    eng::Os::set_features_override(std::nullopt);
    eng::UserData::set_root({});
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

}  // namespace bench
