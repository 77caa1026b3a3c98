/*
 * Answers the play's queries and passes on its requests by looking up the save, flow and audio
 * services at each call, keeping no pointer to them. When a service is absent, queries give a
 * fixed fallback and requests do nothing. The running game's counters are handed out as
 * references, either into the current expansion's record or into a spare record held by this
 * object.
 */
#include "game/play/frame_play_services.h"

#include "game/flow/flow_controller.h"
#include "game/services/audio_manager.h"
#include "game/services/save_data.h"

namespace game {

namespace {

// Null covers both a missing save service and one that holds no record, so callers need a single
// test. The pointer is borrowed and looked up afresh for each call.
const SaveDataBase* save_record() {
    SaveData* save = SaveData::get();
    return save != nullptr ? save->data.get() : nullptr;
}

}  // namespace

// The header's reference getters all go through here, so the record is chosen anew at each call.
// Nothing copies values from the spare record into a save that turns up later, and a reference
// kept from before would still point at the spare one.
SaveDataExpansion& FramePlayServices::expansion() {
    const SaveDataBase* record = save_record();
    SaveDataExpansion* e = record != nullptr ? record->get_expansion() : nullptr;
    return e != nullptr ? *e : unsaved_;
}

std::string FramePlayServices::current_expansion() const {
    const SaveDataBase* record = save_record();
    return record != nullptr ? record->current_expansion() : std::string();
}

int FramePlayServices::tutorial_countdown() const {
    const SaveDataBase* record = save_record();
    // Without a record the countdown reads as its maximum.
    return record != nullptr ? record->tutorial_countdown : SaveDataBase::MAX_TUTORIAL_COUNTDOWN;
}

bool FramePlayServices::no_time_limits() const {
    const SaveDataBase* record = save_record();
    // Without a record this is false, so time limits apply.
    return record != nullptr && record->no_time_limits;
}

bool FramePlayServices::fast_hints() const {
    const SaveDataBase* record = save_record();
    return record != nullptr && record->fast_hints;
}

bool FramePlayServices::sfx() const {
    const SaveDataBase* record = save_record();
    // The default is the reverse of the other switches: without a record, sound effects are on.
    return record == nullptr || record->sfx;
}

void FramePlayServices::achievement_set_progress(const std::string& achievement_id, int counter,
                                                 bool report) {
    // Without a save service the progress is dropped, not kept for later.
    if (SaveData* save = SaveData::get()) save->achievement_set_progress(achievement_id, counter, report);
}

bool FramePlayServices::game_complete() const {
    FlowController* flow = FlowController::get();
    return flow != nullptr && flow->game_complete();
}

std::shared_ptr<PatchworkUnlockInfoResource> FramePlayServices::get_next_patchwork_to_unlock() const {
    FlowController* flow = FlowController::get();
    // A null result can simply mean that there is no flow controller, so callers have to allow for
    // it.
    return flow != nullptr ? flow->get_next_patchwork_to_unlock() : nullptr;
}

const PatchworkUnlockOrderResource* FramePlayServices::current_patchwork_unlock_order() const {
    FlowController* flow = FlowController::get();
    return flow != nullptr ? flow->current_patchwork_unlock_order() : nullptr;
}

void FramePlayServices::jump_to_success(const std::string& caller) {
    // Without a flow controller the jump does not happen and the caller is not told.
    if (FlowController* flow = FlowController::get()) flow->jump_to_success(caller);
}

void FramePlayServices::jump_to_title(const std::string& caller) {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(caller);
}

void FramePlayServices::confirm_game_quit(const std::string& caller) {
    if (FlowController* flow = FlowController::get()) flow->confirm_game_quit(caller);
}

void FramePlayServices::play_sound(const std::string& key, float pitch) {
    if (AudioManager* audio = AudioManager::get()) audio->play(key, pitch);
}

}  // namespace game
