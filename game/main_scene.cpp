/*
 * Picks the scene to start by name and builds it into the tree. main_scene_name() yields the name
 * and start_main_scene() compares it with the two known ones: the game goes through setup_game(),
 * the picture view through start_picture(). A new scene needs both an entry in the list and a
 * branch in start_main_scene().
 */
#include "game/main_scene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/play/patchwork_data_cache.h"
#include "game/play/patchwork_split.h"

namespace game {

namespace {

constexpr const char* GAME_SCENE = "GameScene";
constexpr const char* PICTURE_SCENE = "PatchworkSplit";
// The picture the stand-alone view shows: the first patchwork of the game.
constexpr const char* PICTURE_EXPANSION = "zandrel";
constexpr const char* PICTURE_PATCHWORK = "owl";

bool start_picture(eng::SceneTree& tree) {
    PatchworkDataCache tables;
    const PatchworkDataCache::PatchworkData* data =
        tables.get_patchwork_data(PICTURE_EXPANSION, PICTURE_PATCHWORK);
    // No table entry means nothing is added to the tree.
    if (data == nullptr) return false;
    auto owned = std::make_unique<PatchworkSplit>();
    // Set before add_child(), so the node already knows its role when it enters the tree.
    owned->run_as_main_scene = true;
    auto* picture = static_cast<PatchworkSplit*>(tree.root()->add_child(std::move(owned)));
    if (!picture->load_patchwork_now(PICTURE_PATCHWORK, PICTURE_EXPANSION, data->sprite_scale_factor))
        return false;
    picture->show_patchwork();
    return true;
}

}  // namespace

const std::vector<std::string>& main_scene_names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {GAME_SCENE, PICTURE_SCENE};
    return names;
}

std::string main_scene_name() {
    if (eng::Os::is_debug_build()) {
        // The value is passed on unchecked: "--main-scene PatchworkSplit" starts the picture,
        // while an unknown name is turned down later by start_main_scene(). Other builds ignore
        // the flag.
        if (std::optional<std::string> chosen = eng::Os::user_arg_value("--main-scene")) return *chosen;
    }
    return eng::ProjectSettings::current().main_scene;
}

bool start_main_scene(eng::SceneTree& tree, const std::string& name) {
    if (name == GAME_SCENE) {
        setup_game(tree, GameScene::setup());
        return true;
    }
    if (name == PICTURE_SCENE) return start_picture(tree);
    eng::logf("No scene named \"{}\" can start the program; the scenes are {}", name,
              fmt::join(main_scene_names(), ", "));
    return false;
}

}  // namespace game
