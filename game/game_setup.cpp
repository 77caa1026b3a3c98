/*
 * Assembles the game in two stages. First come the engine-wide services the nodes will read:
 * project settings, translations, input actions, the GUI and its default theme. Then a detached
 * "Game" node is filled with the services and the game scene and hung under the tree's root in one
 * step. Child order is part of the contract, so a new service has to be placed by what it reads at
 * start.
 */
#include "game/game_setup.h"

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "engine/data/locale_code.h"
#include "engine/data/translations.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "game/flow/flow_controller.h"
#include "game/services/audio_manager.h"
#include "game/services/debug_manager.h"
#include "game/services/focus_manager.h"
#include "game/services/joystick_input_events.h"
#include "game/services/label_accessibility.h"
#include "game/services/music_manager.h"
#include "game/services/resolution_monitor.h"
#include "game/services/save_data.h"
#include "game/services/window_manager.h"

namespace game {

namespace {

// "--lang" wins over every choice, so a code the game does not ship is said once, at start.
void report_unshipped_language() {
    // Runs after the translations are loaded, since both the check and the message read the
    // shipped locales.
    const std::optional<std::string> forced = eng::Os::user_arg_value("--lang");
    const eng::Translations& translations = eng::Translations::instance();
    // No flag, an empty value and a shipped code all stay silent.
    if (!forced || forced->empty() || translations.ships(*forced)) return;
    const std::string& code = *forced;
    // A long argument is cut to 37 characters plus "...", so at most 40 reach the log. The
    // language named last is worked out from the full code, not the cut one.
    eng::logf("--lang '{}' is not a shipped language ({}); playing in {}",
              code.size() > 40 ? code.substr(0, 37) + "..." : code,
              fmt::join(translations.available_locales(), ", "),
              eng::LocaleCode::resolve(eng::LocaleCode::normalize(code), translations.available_locales()));
}

}  // namespace

eng::Node* setup_game(eng::SceneTree& tree, GameSetup setup) {
    eng::ProjectSettings::load_content();
    eng::Translations::instance().load(eng::content_root());
    report_unshipped_language();
    // The defaults are loaded only while "ui_accept" is absent, so a map that already has it keeps
    // its bindings.
    if (!eng::InputMap::global().has_action("ui_accept")) eng::InputMap::global().load_default_actions();
    eng::Gui::global().attach(tree);
    eng::Gui::global().set_default_theme(
        eng::Theme::load(eng::content_file(FocusManager::THEME_PATH), eng::content_root()));

    auto game = std::make_unique<eng::Node>("Game");
    auto flow = std::make_unique<FlowController>();
    // The jumps are handed over while the controller is still outside the tree, so they are in
    // place before it initialises.
    if (setup.jumps) flow->set_jumps(std::move(setup.jumps));
    game->add_child(std::move(flow));
    game->add_child(std::make_unique<SaveData>(std::move(setup.platform)));
    game->add_child(std::make_unique<AudioManager>());
    game->add_child(std::make_unique<MusicManager>());
    game->add_child(std::make_unique<WindowManager>());
    game->add_child(std::make_unique<FocusManager>());
    game->add_child(std::make_unique<ResolutionMonitor>());
    game->add_child(std::make_unique<DebugManager>());
    game->add_child(std::make_unique<JoystickInputEvents>());
    game->add_child(std::make_unique<LabelAccessibility>());
    game->add_child(setup.game_scene ? std::move(setup.game_scene)
                                     : std::make_unique<eng::Node2D>("GameScene"));

    // The root takes ownership here; the pointer returned to the caller is only a view of the
    // node.
    eng::Node* added = tree.root()->add_child(std::move(game));
    // SaveData presents the saved expansion once every node of the scene has set itself up.
    tree.mark_ready();
    return added;
}

}  // namespace game
