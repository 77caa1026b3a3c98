/*
 * Assembles the node tree with the game's screens and bundles it with the platform services and
 * the jumps. Among the screens the order of adding decides which covers which, while the
 * crosshairs and the overlay have canvas layers of their own. No screen is opened here: the jumps
 * reach the groups later, through the flow controller's references or by node name.
 */
#include "game/game_scene.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/ui/control.h"
#include "game/flow/flow_controller_jumps.h"
#include "game/flow/game_flow_scene.h"
#include "game/menus/group_achievement_pop_controller.h"
#include "game/menus/group_achievement_pop_scene.h"
#include "game/menus/group_achievements_controller.h"
#include "game/menus/group_achievements_scene.h"
#include "game/menus/group_confirm_controller.h"
#include "game/menus/group_confirm_scene.h"
#include "game/menus/group_credits_controller.h"
#include "game/menus/group_credits_scene.h"
#include "game/menus/group_language_controller.h"
#include "game/menus/group_language_scene.h"
#include "game/menus/group_options_controller.h"
#include "game/menus/group_options_scene.h"
#include "game/menus/group_puzzle_select_controller.h"
#include "game/menus/group_puzzle_select_scene.h"
#include "game/play/camera_main.h"
#include "game/play/crosshair_adaptive.h"
#include "game/play/crosshair_simple.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/group_puzzle_game_scene.h"
#include "game/success/group_puzzle_count_controller.h"
#include "game/success/group_puzzle_count_scene.h"
#include "game/success/group_success_controller.h"
#include "game/success/group_success_scene.h"
#include "game/title/group_title_controller.h"
#include "game/title/group_title_scene.h"
#include "game/widgets/flash_screen.h"
#include "game/widgets/margin_container_safe_area.h"

namespace game {

// The returned pointer owns the whole tree. The raw pointers used below refer to nodes their
// parents hold, so they serve only to set those nodes up.
std::unique_ptr<eng::Node> GameScene::build() {
    using eng::Control;
    auto scene = std::make_unique<eng::Node2D>("GameScene");
    // Drawn in this order: the collage under the play's picture, the success screen over both.
    scene->add_child(GroupTitleScene::build());
    // Screens start hidden; the start-up jump opens the title.
    // The play group takes the frame's services and the flow controller's camera, and its taps, itself.
    auto play = GroupGameScene::build();
    // Must come before the next line, which moves the group into the scene and leaves this pointer
    // empty.
    play->hide_group();
    scene->add_child(std::move(play));
    scene->add_child(GroupPuzzleGameScene::build());
    scene->add_child(GroupSuccessScene::build());
    scene->add_child(GroupOptionsScene::build());
    scene->add_child(GroupLanguageScene::build());
    scene->add_child(GroupCreditsScene::build());
    scene->add_child(GroupAchievementsScene::build());
    scene->add_child(GroupPuzzleSelectScene::build());
    // Over every screen, and working while the game is paused.
    scene->add_child(GroupConfirmScene::build());

    auto* camera = scene->add<CameraMain>();
    auto* crosshairs = scene->add<eng::CanvasLayer>("CrosshairLayer");
    crosshairs->set_layer(CROSSHAIR_LAYER);
    // The crosshairs hang under their own layer and not under the camera, so the camera has to be
    // given both of them explicitly.
    camera->set_crosshair_simple(crosshairs->add<CrosshairSimple>());
    camera->set_crosshair_adaptive(crosshairs->add<CrosshairAdaptive>());

    auto* overlay = scene->add<eng::CanvasLayer>("Overlay");
    overlay->set_layer(OVERLAY_LAYER);
    auto* full_screen = overlay->add<Control>("FullScreenPanel");
    full_screen->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    // Without IGNORE this control, as large as the screen, would take the taps meant for the
    // screens beneath it. The safe area and the flash below need the same setting for the same
    // reason.
    full_screen->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* safe_area = full_screen->add<SafeArea>();
    safe_area->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    safe_area->set_mouse_filter(Control::MouseFilter::IGNORE);
    // The counter and the achievement pop are placed inside the safe area, which keeps them clear
    // of the screen's unusable edges.
    safe_area->add_child(GroupPuzzleCountScene::build());
    safe_area->add_child(GroupAchievementPopScene::build());
    // Added to the overlay itself and not to the safe area, so the flash covers the screen to its
    // edges. Coming after the full-screen panel, it also lies over the counter and the achievement
    // pop.
    auto* flash = overlay->add<FlashScreen>();
    flash->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    flash->set_mouse_filter(Control::MouseFilter::IGNORE);
    // It spans the whole screen, so it stays hidden until a flash is wanted.
    flash->hide();
    return scene;
}

GameSetup GameScene::setup(std::shared_ptr<PlatformServices> platform) {
    GameSetup setup;
    setup.platform = std::move(platform);
    setup.game_scene = build();
    setup.jumps = std::make_unique<FlowControllerJumps>(std::make_unique<GameFlowScene>());
    return setup;
}

}  // namespace game
