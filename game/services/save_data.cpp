/*
 * Holds the live save record in data, loads it at start and writes it to disk, with a mirror in
 * the cloud store when one is available. Start-up tries the local file, then the cloud copy, then
 * a fresh record, and hands the outcome to the flow once the whole tree is ready. Records from
 * disk or cloud are checked and repaired before they become live. All writes go through
 * _save_save_data. A later cloud notice is merged into the live record rather than replacing it.
 */
#include "game/services/save_data.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/data/atomic_file.h"
#include "engine/data/record_file.h"
#include "engine/data/record_json.h"
#include "engine/data/translations.h"
#include "engine/data/user_data.h"
#include "engine/platform/os.h"
#include "game/flow/flow_controller.h"
#include "game/services/engine_platform_services.h"
#include "game/static_scripts.h"

namespace game {

namespace {

SaveData* instance = nullptr;

bool is_capture_run() { return eng::Os::has_user_arg("--trailer") || eng::Os::has_user_arg("--screenshot"); }

std::string translate(std::string_view key) { return eng::Translations::instance().translate(key); }

// A saved text in a message: quoted, and cut short, since a save may hold megabytes in one field.
std::string saved_text(std::string_view text) {
    // A text of 41 bytes shows its first 37 and three dots, 40 in all inside the quotes; one of
    // exactly 40 is shown whole.
    constexpr size_t MAX = 40;
    return text.size() <= MAX ? fmt::format("'{}'", text) : fmt::format("'{}...'", text.substr(0, MAX - 3));
}

}  // namespace

// A null argument selects the engine's own services, so services_ is set from here on and is used
// without null checks.
SaveData::SaveData(std::shared_ptr<PlatformServices> services)
    : eng::Node("SaveData"),
      services_(services ? std::move(services) : std::make_shared<EnginePlatformServices>()) {}

SaveData::~SaveData() {
    if (instance == this) instance = nullptr;
}

SaveData* SaveData::get() { return instance; }

void SaveData::_enter_tree() { instance = this; }

void SaveData::_exit_tree() {
    // The game is shutting down: keep the progress and mirror it (unless the close notice just did).
    if (data && !saved_at_close_) save(CloudSync::FORCE);
    // Comes after the forced save. The services object is shared and may live longer than this
    // node, so the subscription must not stay behind.
    services_->cloud_changed.disconnect(cloud_connection_);
    if (instance == this) instance = nullptr;
}

// Features are tested in this order, and a build with neither gets the universal name. The result
// is relative; each reader and writer resolves it against the user data folder.
std::string SaveData::choose_save_file_path() {
    if (eng::Os::has_feature("bormish")) return "bormish_v3";
    if (eng::Os::has_feature("zandrel")) return "zandrel_v3";
    return "universal_v3";
}

void SaveData::_ready() {
    // Counts from launch, so losing focus during the first interval does not save.
    save_time_ = eng::ticks_msec();
    // Connected before the load below, so a notice can find data still null; the handler tests for
    // that.
    cloud_connection_ = services_->cloud_changed.connect(
        this,
        [this](const std::vector<std::string>& keys, int reason) { _on_keyvaluestore_change(keys, reason); });
    // The signal is connected before the request goes out, so an answer that comes at once is not
    // lost.
    if (services_->game_center_available()) {
        services_->game_center_authenticated.connect(this,
                                                     [this](bool ok) { _on_gamecenter_authentication(ok); });
        services_->game_center_authenticate();
    }
    if (services_->steam_available()) services_->steam_overlay_top_left();

    save_file_path = choose_save_file_path();
    // Saves cut short by a crash or a kill leave their temporary files behind; their writers are gone.
    eng::AtomicFile::remove_stale_temps(eng::UserData::root());
    // The path moves to a scratch file first, which keeps the player's save out of a capture run.
    // The two settings are changed after init has written the record; load_data below still sees
    // them when its cached read gives back that same object, which is what init checks for.
    if (is_capture_run()) {
        save_file_path = "temp/trailer-save";
        eng::UserData::make_dir("temp");
        init();
        data->set_high_contrast_text(true);
        data->music = false;
    }
    load_data();
    finish_start_up();
}

// Goes on after _ready has returned. It uses data without a null test, which holds because
// load_data leaves a record in each of its branches, at worst the one init makes.
eng::Task SaveData::finish_start_up() {
    // Other nodes may not be ready while this one's _ready runs, so the flow is looked up only
    // after the wait.
    co_await eng::whole_tree_ready();
    if (FlowController* flow = FlowController::get()) {
        flow->set_expansion(data->current_expansion());
        // An empty code means no language was chosen, so none is forced on the flow.
        if (!data->language_code().empty()) flow->set_initial_language(data->language_code());
    }
    report_all_achievements();
}

void SaveData::_process(double delta) {
    if (!data) return;
    data->total_time_played += delta;
    time_played_report_interval += delta;
    if (time_played_report_interval >= TIME_PLAYED_REPORT_SECONDS) {
        // Restarts from zero, dropping the part of a frame that ran past the interval;
        // total_time_played keeps the exact sum.
        time_played_report_interval = 0.0;
        // Casting a double beyond the int range is undefined, so the total is capped below
        // 2147483647: 3.0e9 seconds would be reported as 2000000000.
        achievement_set("time_played", static_cast<int>(std::min(data->total_time_played, 2.0e9)));
    }
}

void SaveData::_notification(int what) {
    if (what == eng::NOTIFICATION_APPLICATION_FOCUS_OUT) _on_window_focus_exited();
    if (what == eng::NOTIFICATION_WM_CLOSE_REQUEST && data && !saved_at_close_) {
        save(CloudSync::FORCE);
        // Tells _exit_tree that the closing save is done, so a normal close does not write and
        // synchronize twice.
        saved_at_close_ = true;
    }
}

// Saves on loss of focus at most once per interval, however often the player switches windows.
// Only these saves move save_time_; one made through save alone does not delay the next.
void SaveData::_on_window_focus_exited() {
    const uint64_t now = eng::ticks_msec();
    if (now <= save_time_ + FOCUS_SAVE_INTERVAL_MSEC) return;
    save_time_ = now;
    save(CloudSync::FORCE);
}

void SaveData::_on_gamecenter_authentication(bool /*signed_in*/) {}

// --- Writing ---------------------------------------------------------------------------------------

void SaveData::save(CloudSync cloud_sync) {
    // A failure is only logged. The record stays live in memory, and the next save tries again
    // with everything in it.
    if (!_save_save_data(data, save_file_path, cloud_sync)) eng::log("Save failed to " + save_file_path);
}

// Writes the disk first and the cloud second. LOCAL_ONLY stops after the disk, AUTO hands the text
// to the cloud store, and FORCE also asks the store to synchronize now. The result speaks for the
// disk alone: it is true even when the read-back for the cloud fails.
bool SaveData::_save_save_data(const std::shared_ptr<SaveDataBase>& data_to_serialize,
                               const std::string& file_path, CloudSync cloud_sync) {
    if (!data_to_serialize) return false;
    // "temp/trailer-save" gives "temp", while a bare name such as "universal_v3" gives an empty
    // folder name.
    const std::string folder = std::filesystem::path(file_path).parent_path().generic_string();
    if (!eng::UserData::make_dir(folder)) return false;
    auto file = eng::UserData::resolve(file_path);
    if (!file) return false;
    // Must come before the write, which replaces the file to be kept. The flag drops first, so the
    // copy is tried once per load even if it fails.
    if (keep_original_before_save_ && file_path == save_file_path) {
        keep_original_before_save_ = false;
        keep_original_file(file_path);
    }
    if (!eng::RecordFile::save(data_to_serialize, *file)) return false;

    if (services_->cloud_available() && cloud_sync != CloudSync::LOCAL_ONLY) {
        // What reaches the cloud is what the disk holds, never the record as it is in memory.
        if (auto text = eng::UserData::read_text(file_path)) {
            services_->cloud_set(cloud_key(), *text);
            if (cloud_sync == CloudSync::FORCE) services_->cloud_synchronize();
        } else {
            eng::logf("SaveData: cannot read back {}; the cloud copy stays as it was", file_path);
        }
    }
    return true;
}

// --- Reading ---------------------------------------------------------------------------------------

eng::RecordReadOptions SaveData::save_read_options() {
    eng::RecordReadOptions options;
    // Only these three record types may be built from a save, whatever type names the text
    // contains. The same options apply to the disk file and the cloud copy.
    options.allowed_types = {std::string(SaveDataBase::TYPE), std::string(SaveDataExpansion::TYPE),
                             std::string(AchievementSaveResource::TYPE)};
    options.max_bytes = MAX_SAVE_BYTES;
    // A newer version's field or a hand edit costs only that field, never the whole progress.
    options.lenient_fields = true;
    return options;
}

// Gives null without a message when there is no file, and null with a log when it cannot be read
// or holds another type. Remarks of the lenient reading land in notes; load_data takes any of them
// as a sign that the file and the record differ.
std::shared_ptr<SaveDataBase> SaveData::_load_save_data(const std::string& file_path,
                                                        std::vector<std::string>* notes) {
    std::error_code error;
    auto file = eng::UserData::resolve(file_path);
    // A link that leads nowhere is no save either; one to a FIFO or a device is refused by the reading.
    if (!file || !std::filesystem::exists(std::filesystem::symlink_status(*file, error))) return nullptr;
    // Only a regular file is opened, and never read past the cap: a FIFO or an endless device cannot hold
    // the start up.
    auto record = std::dynamic_pointer_cast<SaveDataBase>(
        eng::RecordFile::load(*file, eng::RecordFile::Cache::USE, save_read_options(), notes));
    if (!record) eng::log("Loaded resource is not SaveDataBase type");
    return record;
}

std::shared_ptr<eng::Record> SaveData::record_from_cloud_text(const std::string& text) {
    if (text.empty()) return nullptr;
    return eng::RecordJson::from_text(text, "cloud copy", save_read_options());
}

// Puts a cloud text through the same structure check as a file, so the result is either null or
// ready to go live.
std::shared_ptr<SaveDataBase> SaveData::save_from_cloud_text(const std::string& text) {
    auto record = record_from_cloud_text(text);
    if (!record) return nullptr;
    auto save = std::dynamic_pointer_cast<SaveDataBase>(record);
    if (!save) {
        eng::log("Loaded resource is not SaveDataBase type");
        return nullptr;
    }
    return _validate_save_structure(*save, "cloud copy") ? save : nullptr;
}

// The version gate comes before any repair: a record of another version is turned down unchanged,
// not converted.
bool SaveData::_validate_save_structure(SaveDataBase& sdb, std::string_view source, bool* repaired) {
    if (sdb.data_version != SaveDataBase::DATA_VERSION) {
        eng::log("***Unable to Load - Data Version is not 3");
        return false;
    }
    return check_and_repair(sdb, source, repaired);
}

// Sorts problems into two kinds: missing structure rejects the record, while a wrong value is put
// right in place. The repaired flag is written only when the result is true, so a caller must give
// it a starting value.
bool SaveData::check_and_repair(SaveDataBase& sdb, std::string_view source, bool* repaired) {
    if (sdb.dictionary_save_data_expansion.empty()) {
        eng::log("***Unable to Load - dictionary_save_data_expansion is empty or missing");
        return false;
    }
    // This pass only looks. As every rejection happens before the first repair below, a rejected
    // record has not been altered here.
    for (const std::string& id : StaticScripts::supported_expansions()) {
        auto found = sdb.dictionary_save_data_expansion.find(id);
        if (found == sdb.dictionary_save_data_expansion.end()) {
            eng::logf("***Unable to Load - dictionary_save_data_expansion[{}] is missing", id);
            return false;
        }
        if (!found->second) {
            eng::logf("***Unable to Load - dictionary_save_data_expansion[{}] is not a SaveDataExpansion",
                      id);
            return false;
        }
    }
    bool any = false;
    for (auto& [id, entry] : sdb.dictionary_save_data_expansion) {
        // The map key wins: an entry under "bormish" that calls itself "zandrel" becomes
        // "bormish". Entries outside the supported list may still be null, hence the test.
        if (entry && entry->id_expansion != id) {
            eng::logf("SaveData: {}: dictionary_save_data_expansion[{}] names itself {}; taking the key",
                      source, id, saved_text(entry->id_expansion));
            entry->id_expansion = id;
            any = true;
        }
    }
    // Saved texts that name content are checked before anything builds a path or a locale from them.
    const std::vector<std::string> expansions = StaticScripts::content_expansions();
    // With an empty list there is nothing to compare with and no front() to fall back on, so the
    // saved value stays.
    if (!expansions.empty() &&
        std::find(expansions.begin(), expansions.end(), sdb.current_expansion()) == expansions.end()) {
        eng::logf("SaveData: {}: current_expansion {} is none of the game's expansions ({}); taking {}",
                  source, saved_text(sdb.current_expansion()), fmt::join(expansions, ", "),
                  expansions.front());
        sdb.set_current_expansion(expansions.front());
        any = true;
    }
    const eng::Translations& translations = eng::Translations::instance();
    // Empty is a valid value meaning the system's language. While no locales are known the check
    // is skipped, or a good choice would be wiped.
    if (!sdb.language_code().empty() && !translations.available_locales().empty() &&
        !translations.ships(sdb.language_code())) {
        eng::logf(
            "SaveData: {}: language_code {} is none of the shipped languages ({}); following the system's",
            source, saved_text(sdb.language_code()), fmt::join(translations.available_locales(), ", "));
        sdb.set_language_code("");
        any = true;
    }
    // sanitize stands on the left so that it runs even when any is already true; the other way
    // round, the short circuit would skip it.
    any = sdb.sanitize(source) || any;
    if (repaired) *repaired = any;
    return true;
}

// Runs whenever a record goes live at start or after init. It notifies each supported expansion's
// entry about its unlock list, then settles the current expansion. The earlier check accepts
// whatever content_expansions lists; this one holds the value to supported_expansions, and a
// change made here does not count as a repair.
void SaveData::_post_load_expansion_setup() {
    const std::vector<std::string> expansions = StaticScripts::supported_expansions();
    for (const std::string& id : expansions) {
        auto found = data->dictionary_save_data_expansion.find(id);
        if (found != data->dictionary_save_data_expansion.end() && found->second) {
            found->second->patchworks_unlocked_modified();
        }
    }
    if (!expansions.empty() &&
        std::find(expansions.begin(), expansions.end(), data->current_expansion()) == expansions.end()) {
        data->set_current_expansion(expansions.front());
    }
}

namespace {

// "<file><suffix>", or with ".1", ".2" ... after it when that is taken: earlier copies are never replaced.
std::filesystem::path free_name_beside(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code error;
    std::filesystem::path kept = file;
    kept += suffix;
    // symlink_status makes a dangling link count as taken too. Each turn starts again from the
    // plain name, so the result is ".rejected.2" and not ".rejected.1.2".
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++n) {
        kept = file;
        kept += suffix + "." + std::to_string(n);
    }
    return kept;
}

}  // namespace

// Moves the file away, so the save written next does not overwrite what might still be recovered
// by hand. A failed move is logged and start-up goes on.
void SaveData::keep_rejected_file(const std::string& file_path) {
    auto file = eng::UserData::resolve(file_path);
    std::error_code error;
    // The link itself is moved when the save is one, whatever it leads to.
    if (!file || !std::filesystem::exists(std::filesystem::symlink_status(*file, error))) return;
    const std::filesystem::path kept = free_name_beside(*file, ".rejected");
    std::filesystem::rename(*file, kept, error);
    if (error) {
        eng::logf("SaveData: cannot keep the unusable save {} aside: {}", file->string(), error.message());
    } else {
        eng::logf("SaveData: kept the unusable save as {}", kept.string());
    }
}

// Copies instead of moving, so the save stays in place if the write that follows fails. Links and
// folders are left alone.
void SaveData::keep_original_file(const std::string& file_path) {
    auto file = eng::UserData::resolve(file_path);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, error))) return;
    const std::filesystem::path kept = free_name_beside(*file, ".original");
    std::filesystem::copy_file(*file, kept, error);
    if (error) {
        eng::logf("SaveData: cannot keep the repaired save's original {} aside: {}", file->string(),
                  error.message());
    } else {
        eng::logf("SaveData: kept the repaired save's original as {}", kept.string());
    }
}

void SaveData::load_data() {
    std::vector<std::string> notes;
    auto loaded = _load_save_data(save_file_path, &notes);
    bool repaired = false;
    if (loaded && _validate_save_structure(*loaded, save_file_path, &repaired)) {
        data = loaded;
        _post_load_expansion_setup();
        // The copy is put off until the first save, because until then the file on disk is still
        // the original.
        keep_original_before_save_ = repaired || !notes.empty();
        return;
    }
    // A missing, unreadable or rejected file: the cloud copy may still hold the progress.
    keep_rejected_file(save_file_path);
    if (services_->cloud_available()) {
        // Asked for before the read below, which takes whatever the store holds at that moment
        // without waiting.
        services_->cloud_synchronize();
        if (auto restored = save_from_cloud_text(services_->cloud_get(cloud_key()))) {
            data = restored;
            _post_load_expansion_setup();
            // The text has just come from the cloud, so only the disk needs it. The record is live
            // whether or not this write succeeds.
            _save_save_data(data, save_file_path, CloudSync::LOCAL_ONLY);
            return;
        }
    }
    init();
}

// Replaces the live record with a new one and writes it. Without force_cloud_sync the write stays
// local, so an empty start does not overwrite progress that the cloud may still hold.
void SaveData::init(bool force_cloud_sync) {
    auto fresh = std::make_shared<SaveDataBase>();
    const std::optional<std::string> expansion = eng::Os::user_arg_value("--expansion");
    fresh->init(StaticScripts::supported_expansions(), expansion.value_or(""));
    // Set before the write, so the game has a record even when the disk refuses it.
    data = fresh;
    const bool written =
        _save_save_data(data, save_file_path, force_cloud_sync ? CloudSync::FORCE : CloudSync::LOCAL_ONLY);
    if (!written) eng::log("Save failed to " + save_file_path);
    // Reading back must give the fresh record itself; anything else (nothing, an older file) leaves the fresh
    // record live in memory only. Nothing here starts another load, so a folder that refuses writes cannot
    // make start-up go round.
    if (!written || _load_save_data(save_file_path) != fresh) eng::log("***Unable to initialise save data.");
    _post_load_expansion_setup();
}

// --- Cloud changes ---------------------------------------------------------------------------------

void SaveData::_on_keyvaluestore_change(const std::vector<std::string>& changed_keys, int /*reason*/) {
    // The store reports each changed key, and notices about other keys are not for the save.
    if (std::find(changed_keys.begin(), changed_keys.end(), cloud_key()) == changed_keys.end()) return;
    const std::string text = services_->cloud_get(cloud_key());
    if (text.empty()) {
        eng::log("_on_keyvaluestore_change: cloud string is empty");
        return;
    }
    auto record = record_from_cloud_text(text);
    if (!record) return;
    auto incoming = std::dynamic_pointer_cast<SaveDataBase>(record);
    if (!incoming) {
        eng::log("_on_keyvaluestore_change: cloud data is not SaveDataBase");
        return;
    }
    // Tested here instead of through _validate_save_structure, so the log names the notice and the
    // version received. check_and_repair then does the rest.
    if (incoming->data_version != SaveDataBase::DATA_VERSION) {
        eng::logf("_on_keyvaluestore_change: cloud data_version is not 3, got: {}", incoming->data_version);
        return;
    }
    // A notice that arrives before the load has finished is dropped; there is nothing to merge
    // into yet.
    if (!data || !check_and_repair(*incoming, "cloud copy", nullptr)) return;
    // When merge gives false, the disk is not written and the flow is not told.
    if (!data->merge(*incoming)) return;
    for (auto& [id, entry] : data->dictionary_save_data_expansion) {
        if (entry) entry->patchworks_unlocked_modified();
    }
    // Stays local: sending the merged record back could raise a notice on the other device, and
    // the two could keep answering each other.
    save(CloudSync::LOCAL_ONLY);
    if (FlowController* flow = FlowController::get()) flow->cloud_save_sync();
}

// --- Progress --------------------------------------------------------------------------------------

void SaveData::unlock_patchwork(const std::string& patchwork_name) {
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    // Unlocking twice is harmless: a name already in the list is not added again, which keeps the
    // count below right.
    if (progress == nullptr || progress->is_unlocked(patchwork_name)) return;
    progress->patchworks_unlocked.push_back(patchwork_name);
    // Must follow each change of the list, as it does after a load and a merge. Nothing is saved
    // here; that is up to the caller.
    progress->patchworks_unlocked_modified();
}

int SaveData::get_patchworks_unlocked_count() const {
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    return progress ? static_cast<int>(progress->patchworks_unlocked.size()) : 0;
}

// Tells the player how many pieces all the locked patchworks still need together, not just the
// next one. If the save, the flow or a next patchwork is missing, the general text is used.
SaveData::GameProgressText SaveData::get_game_progress_text() const {
    GameProgressText text{translate("PLAY"), ""};
    FlowController* flow = FlowController::get();
    SaveDataExpansion* progress = data ? data->get_expansion() : nullptr;
    const PatchworkUnlockOrderResource* order = flow ? flow->current_patchwork_unlock_order() : nullptr;
    auto next = flow ? flow->get_next_patchwork_to_unlock() : nullptr;
    if (progress == nullptr || order == nullptr || !next) {
        text.progress = translate("KEEP_PLAYING");
        return text;
    }
    const int held = progress->puzzle_pieces;
    // Starts below zero by the pieces held, then adds the price of each locked entry. Holding 3
    // with prices 5 and 4 left gives -3 + 5 + 4 = 6.
    int need = -held;
    for (const auto& entry : order->patchwork_unlock_order) {
        if (entry && entry->puzzle_pieces != 0 && !progress->is_unlocked(entry->patchwork_name)) {
            need += entry->puzzle_pieces;
        }
    }
    // Holding enough for the next patchwork is sufficient: 5 held with prices 5 and 4 leaves a
    // need of 4, yet the text already says to solve the puzzle.
    if (need <= 0 || held >= next->puzzle_pieces) {
        text.progress = translate("SOLVE_PUZZLE");
    } else if (need == 1) {
        text.progress = translate("1_MORE_PUZZLE_PIECE");
    } else {
        std::string pieces = translate("999_MORE_PUZZLE_PIECES");
        const std::string count = std::to_string(need);
        // Replaces each "999" in the translated text. The search resumes behind the inserted
        // number, since a count that itself contains "999" would otherwise be found again without
        // end.
        for (size_t at = pieces.find("999"); at != std::string::npos;
             at = pieces.find("999", at + count.size())) {
            pieces.replace(at, 3, count);
        }
        text.progress = pieces;
    }
    return text;
}

void SaveData::debug_switch_expansion() {
    if (!eng::Os::is_debug_build() || !data) return;
    // Any expansion other than "zandrel" switches to it, so repeated calls alternate between the
    // two.
    data->set_current_expansion(data->current_expansion() == "zandrel" ? "bormish" : "zandrel");
    save(CloudSync::AUTO);
    if (FlowController* flow = FlowController::get()) flow->set_expansion(data->current_expansion());
}

// The forced sync makes the fresh record overwrite the cloud copy too; otherwise the old progress
// could come back from there.
void SaveData::debug_wipe_save_and_cloud() { init(true); }

}  // namespace game
