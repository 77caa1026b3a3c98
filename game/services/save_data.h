// Owns the live save record: chooses the save file, loads it (falling back to the cloud copy or a fresh
// save), writes and mirrors it, merges cloud changes, counts play time and achievements, and makes the
// play button's progress texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/data/record_reader.h"
#include "game/resources/game_mode.h"
#include "game/resources/save_data_base.h"
#include "game/services/platform_services.h"

namespace game {

class SaveData : public eng::Node {
  public:
    using GameMode = game::GameMode;
    enum class CloudSync { AUTO = 0, FORCE = 1, LOCAL_ONLY = 2 };
    struct GameProgressText {
        std::string play;
        std::string progress;
    };

    // Focus-loss saves are at least this far apart.
    static constexpr uint64_t FOCUS_SAVE_INTERVAL_MSEC = 5000;
    static constexpr double TIME_PLAYED_REPORT_SECONDS = 60.0;
    // A cloud text larger than this is refused before it is parsed.
    static constexpr size_t MAX_SAVE_BYTES = 4 * 1024 * 1024;

    // Null services mean the engine's.
    explicit SaveData(std::shared_ptr<PlatformServices> services = nullptr);
    ~SaveData() override;

    // The live service, or null outside a running game.
    static SaveData* get();

    // The save file, relative to the user-data folder.
    std::string save_file_path;
    std::shared_ptr<SaveDataBase> data;
    std::string last_unlocked_patchwork_name;
    double time_played_report_interval = 0.0;

    // The key of the cloud copy: the same on every device of one build.
    std::string cloud_key() const { return "user://" + save_file_path; }
    PlatformServices& services() const { return *services_; }

    // --- Saving and loading --------------------------------------------------------------------
    void save(CloudSync cloud_sync = CloudSync::AUTO);
    void load_data();
    // Makes, writes and takes a fresh save.
    void init(bool force_cloud_sync = false);

    // --- Progress ------------------------------------------------------------------------------
    // Unlocks in the current expansion; the caller saves.
    void unlock_patchwork(const std::string& patchwork_name);
    int get_patchworks_unlocked_count() const;
    GameProgressText get_game_progress_text() const;
    void debug_switch_expansion();
    void debug_wipe_save_and_cloud();

    // --- Achievements and leaderboard ----------------------------------------------------------
    int get_achievement_progress(const std::string& achievement_id) const;
    void achievement_set_progress(const std::string& achievement_id, int counter = 1, bool report = true);
    // Raises the progress to `new_value`; reports even when it did not rise.
    void achievement_set(const std::string& achievement_id, int new_value, bool report = true);
    // A live report, or with `force` a re-send without progress notices and pop-ups.
    void report_single_achievement(const std::string& achievement_id, bool force = false);
    void report_all_achievements();
    void leaderboard_set(const std::string& leaderboard_id, int new_value);

    // --- Handlers ------------------------------------------------------------------------------
    void _on_keyvaluestore_change(const std::vector<std::string>& changed_keys, int reason);
    void _on_window_focus_exited();
    void _on_gamecenter_authentication(bool signed_in);

    // --- Steps of loading and saving, open for tests ---------------------------------------------
    // `notes` gets the fields that the reading skipped or found missing.
    std::shared_ptr<SaveDataBase> _load_save_data(const std::string& file_path,
                                                  std::vector<std::string>* notes = nullptr);
    bool _save_save_data(const std::shared_ptr<SaveDataBase>& data_to_serialize, const std::string& file_path,
                         CloudSync cloud_sync = CloudSync::AUTO);
    // The checks a stored record must pass; repairs what can be repaired (ids, ranges, names) on the way,
    // setting `repaired` when it did.
    static bool _validate_save_structure(SaveDataBase& sdb, std::string_view source,
                                         bool* repaired = nullptr);
    void _post_load_expansion_setup();
    // Reads cloud text in memory as a record of the save's own types; null for empty or unreadable text.
    static std::shared_ptr<eng::Record> record_from_cloud_text(const std::string& text);
    // The same, but only a save record that passes the checks.
    static std::shared_ptr<SaveDataBase> save_from_cloud_text(const std::string& text);
    static eng::RecordReadOptions save_read_options();

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
    void _process(double delta) override;
    void _notification(int what) override;

  private:
    static std::string choose_save_file_path();
    eng::Task finish_start_up();
    // The checks after the data version, with the repairs.
    static bool check_and_repair(SaveDataBase& sdb, std::string_view source, bool* repaired);
    // Moves a save file that could not be used aside, so nothing overwrites it unseen.
    void keep_rejected_file(const std::string& file_path);
    // Keeps a copy of the file as it was read, before a repaired record overwrites it.
    void keep_original_file(const std::string& file_path);

    std::shared_ptr<PlatformServices> services_;
    uint64_t save_time_ = 0;
    bool saved_at_close_ = false;
    // The file in use was repaired, partly skipped or lacked fields: its first overwrite keeps it aside.
    bool keep_original_before_save_ = false;
    eng::Connection cloud_connection_;
};

}  // namespace game
