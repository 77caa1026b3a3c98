/*
 * Finds each part of the game that the jumps drive and returns it behind the jumps' interface. The
 * title, success, counter, puzzle, menu and confirm groups are returned directly, while the play
 * group, the camera and the music manager are reached through forwarding adapters. No pointer to a
 * found part is kept: the getters search on each call and the adapters search again in each
 * operation, because a part can go while a jump is suspended. A missing part is replaced by the
 * matching no_ member, except the confirm dialog, for which the answer is null.
 */
#include "game/flow/game_flow_scene.h"

#include "game/flow/flow_controller.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/services/music_manager.h"

namespace game {

namespace {

// The member pointer selects which of the controller's references to follow, so one lookup serves
// all the groups and the camera. The result is null when there is no controller, when the
// reference yields no node, or when the node is not a T.
template <class T>
T* part(eng::Ref<eng::Node> FlowController::*ref) {
    FlowController* flow = FlowController::get();
    // The dynamic_cast can reach an interface that is not derived from Node, as long as the node's
    // class implements both. Casting a null pointer gives null, so an unset reference needs no
    // test of its own.
    return flow ? dynamic_cast<T*>((flow->*ref).get()) : nullptr;
}

GroupGameController* play_group() { return part<GroupGameController>(&FlowController::group_game); }
CameraMain* camera_main() { return part<CameraMain>(&FlowController::camera_main); }

}  // namespace

TitleFlowGroup& GameFlowScene::title() {
    auto* group = part<TitleFlowGroup>(&FlowController::group_title);
    return group ? *group : no_title_;
}

// The group is only tested for presence here; play_ holds no pointer to it and looks it up again
// when an operation is called.
PlayFlowGroup& GameFlowScene::play() { return play_group() ? static_cast<PlayFlowGroup&>(play_) : no_play_; }

SuccessFlowGroup& GameFlowScene::success() {
    auto* group = part<SuccessFlowGroup>(&FlowController::group_success);
    return group ? *group : no_success_;
}

PuzzleCountFlowGroup& GameFlowScene::counter() {
    auto* group = part<PuzzleCountFlowGroup>(&FlowController::group_puzzle_count);
    return group ? *group : no_counter_;
}

PuzzleFlowGroup& GameFlowScene::puzzle() {
    auto* group = part<PuzzleFlowGroup>(&FlowController::group_puzzle_game);
    return group ? *group : no_puzzle_;
}

// Menus have no reference of their own in the lookup above; they are searched by node name from
// the game scene, as with menu("GroupPuzzleSelect"). An unknown name, or a node that is not a
// MenuFlowGroup, ends at no_menu_.
MenuFlowGroup& GameFlowScene::menu(std::string_view node_name) {
    FlowController* flow = FlowController::get();
    eng::Node* scene = flow ? flow->game_scene.get() : nullptr;
    auto* group = scene ? dynamic_cast<MenuFlowGroup*>(scene->find(node_name)) : nullptr;
    return group ? *group : no_menu_;
}

// Null is passed on, so the caller has to test it before asking anything.
ConfirmFlowGroup* GameFlowScene::confirm() { return part<ConfirmFlowGroup>(&FlowController::group_confirm); }

FlowCamera& GameFlowScene::camera() { return camera_main() ? static_cast<FlowCamera&>(camera_) : no_camera_; }

// The music manager is a service with its own accessor, so this getter does not go through part().
FlowMusic& GameFlowScene::music() {
    return MusicManager::get() ? static_cast<FlowMusic&>(music_) : no_music_;
}

// --- The play group -------------------------------------------------------------------------------------

void GameFlowScene::Play::show_group() {
    // Looked up again although play() has just found it: a caller may keep the returned reference
    // across an await, and the group may be gone by then.
    if (GroupGameController* g = play_group()) g->show_group();
}

eng::Task GameFlowScene::Play::hide_group() {
    GroupGameController* g = play_group();
    // An empty task lets a jump that awaits this step carry on at once.
    return g ? g->hide_group() : eng::Task();
}

bool GameFlowScene::Play::new_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry) {
    GroupGameController* g = play_group();
    // A missing group and a refused entry both give false. With no group the right side is not
    // evaluated, so the entry is not moved from.
    return g && g->new_patchwork(std::move(entry));
}

eng::Task GameFlowScene::Play::load_patchwork() {
    // A table that cannot be had is reported by the play group and the jump goes on.
    GroupGameController* g = play_group();
    return g ? g->load_patchwork() : eng::Task();
}

eng::Task GameFlowScene::Play::show_patchwork() {
    GroupGameController* g = play_group();
    // The group's own task is handed through, so the caller awaits the group's work directly and
    // no coroutine is added in between.
    return g ? g->show_patchwork() : eng::Task();
}

eng::Task GameFlowScene::Play::hide_and_free_patchwork() {
    GroupGameController* g = play_group();
    return g ? g->hide_and_free_patchwork() : eng::Task();
}

void GameFlowScene::Play::show_buttons() {
    if (GroupGameController* g = play_group()) g->show_buttons();
}

void GameFlowScene::Play::hide_buttons() {
    if (GroupGameController* g = play_group()) g->hide_buttons();
}

void GameFlowScene::Play::show_timer() {
    if (GroupGameController* g = play_group()) g->show_timer();
}

void GameFlowScene::Play::hide_timer_and_objects() {
    if (GroupGameController* g = play_group()) g->hide_timer_and_objects();
}

// --- The play camera ------------------------------------------------------------------------------------

void GameFlowScene::Camera::zoom_title_intro(double seconds) {
    // The camera adapter follows the same rule: find the camera for this one call, or drop the
    // call if there is none.
    if (CameraMain* c = camera_main()) c->zoom_title_intro(seconds);
}

void GameFlowScene::Camera::zoom_title(double seconds) {
    if (CameraMain* c = camera_main()) c->zoom_title(seconds);
}

void GameFlowScene::Camera::do_zoom_in(double seconds) {
    if (CameraMain* c = camera_main()) c->do_zoom_in(seconds);
}

void GameFlowScene::Camera::do_zoom_out(double seconds) {
    if (CameraMain* c = camera_main()) c->do_zoom_out(seconds);
}

void GameFlowScene::Camera::do_zoom_out_in(double seconds) {
    if (CameraMain* c = camera_main()) c->do_zoom_out_in(seconds);
}

void GameFlowScene::Camera::set_clear_color(const eng::Color& color) {
    if (CameraMain* c = camera_main()) c->set_clear_color(color);
}

// --- The music ------------------------------------------------------------------------------------------

void GameFlowScene::Music::stop() {
    // Without a music manager the request is dropped and not remembered, so a manager that appears
    // later does not catch up on it.
    if (MusicManager* m = MusicManager::get()) m->stop();
}

void GameFlowScene::Music::stop_music(double seconds) {
    if (MusicManager* m = MusicManager::get()) m->stop_music(seconds);
}

void GameFlowScene::Music::play_theme_music() {
    if (MusicManager* m = MusicManager::get()) m->play_theme_music();
}

void GameFlowScene::Music::play_gameplay_music() {
    if (MusicManager* m = MusicManager::get()) m->play_gameplay_music();
}

void GameFlowScene::Music::play_gameplay_speed_music() {
    if (MusicManager* m = MusicManager::get()) m->play_gameplay_speed_music();
}

void GameFlowScene::Music::play_success_music() {
    if (MusicManager* m = MusicManager::get()) m->play_success_music();
}

void GameFlowScene::Music::play_puzzle_music() {
    if (MusicManager* m = MusicManager::get()) m->play_puzzle_music();
}

}  // namespace game
