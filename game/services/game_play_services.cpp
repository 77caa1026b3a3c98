/*
 * Answers a play's questions by looking up SaveData, FlowController or AudioManager afresh on each
 * call. Since no pointer is kept between calls, a service that goes away or a record that is
 * replaced needs no notice here. When a service is missing, getters fall back to a neutral value
 * and commands do nothing.
 */
#include "game/services/game_play_services.h"

#include "game/services/audio_manager.h"
#include "game/services/flow_controller.h"
#include "game/services/save_data.h"

namespace game {

GamePlayServices& GamePlayServices::instance() {
    // Built on the first call and then shared by all callers.
    static GamePlayServices services;
    return services;
}

SaveDataExpansion& GamePlayServices::progress() const {
    SaveData* save = SaveData::get();
    // Null when there is no service, no loaded record, or no entry for the current expansion; all
    // three lead to the spare.
    SaveDataExpansion* live = save && save->data ? save->data->get_expansion() : nullptr;
    // Static, so the returned reference stays valid and values written without a save can be read
    // back by the next call. They belong to no save and are not written to disk.
    static SaveDataExpansion spare;
    return live ? *live : spare;
}

std::string GamePlayServices::current_expansion() const {
    SaveData* save = SaveData::get();
    return save && save->data ? save->data->current_expansion() : "";
}

int GamePlayServices::tutorial_countdown() const {
    SaveData* save = SaveData::get();
    return save && save->data ? save->data->tutorial_countdown : 0;
}

bool GamePlayServices::no_time_limits() const {
    SaveData* save = SaveData::get();
    // Without a save each of these switches reads as off, sound effects included.
    return save && save->data && save->data->no_time_limits;
}

bool GamePlayServices::fast_hints() const {
    SaveData* save = SaveData::get();
    return save && save->data && save->data->fast_hints;
}

bool GamePlayServices::sfx() const {
    SaveData* save = SaveData::get();
    return save && save->data && save->data->sfx;
}

void GamePlayServices::achievement_set_progress(const std::string& achievement_id, int counter, bool report) {
    if (SaveData* save = SaveData::get()) save->achievement_set_progress(achievement_id, counter, report);
}

// These give references into the record that is current at the time of the call. Ask again after a
// load or a change of expansion instead of keeping one, or writes land in the earlier record.
GameMode& GamePlayServices::game_mode() { return progress().game_mode; }
double& GamePlayServices::game_time_taken() { return progress().game_time_taken; }
double& GamePlayServices::game_hint_time() { return progress().game_hint_time; }
int& GamePlayServices::game_hints_used() { return progress().game_hints_used; }
int& GamePlayServices::game_mistakes_made() { return progress().game_mistakes_made; }
int& GamePlayServices::game_objects_found() { return progress().game_objects_found; }
bool& GamePlayServices::game_win_puzzle() { return progress().game_win_puzzle; }

bool GamePlayServices::game_complete() const {
    FlowController* flow = FlowController::get();
    return flow && flow->game_complete();
}

std::shared_ptr<PatchworkUnlockInfoResource> GamePlayServices::get_next_patchwork_to_unlock() const {
    FlowController* flow = FlowController::get();
    return flow ? flow->get_next_patchwork_to_unlock() : nullptr;
}

const PatchworkUnlockOrderResource* GamePlayServices::current_patchwork_unlock_order() const {
    FlowController* flow = FlowController::get();
    return flow ? flow->current_patchwork_unlock_order() : nullptr;
}

void GamePlayServices::jump_to_success(const std::string& caller) {
    if (FlowController* flow = FlowController::get()) flow->jump_to_success(caller);
}

void GamePlayServices::jump_to_title(const std::string& caller) {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(caller);
}

void GamePlayServices::confirm_game_quit(const std::string& caller) {
    if (FlowController* flow = FlowController::get()) flow->confirm_game_quit(caller);
}

void GamePlayServices::play_sound(const std::string& key, float pitch) {
    if (AudioManager* audio = AudioManager::get()) audio->play(key, pitch);
}

}  // namespace game
