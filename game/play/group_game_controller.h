// The play screen group "GroupGame": the table cache and the choice of the objects to find, the play
// clock and the speed countdown, taps that find or miss, hints, leaving, and the group operations that
// the flow controller calls to open, fill, empty and close the screen.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "engine/input/controller_icons.h"
#include "game/flow/game_active_listener.h"
#include "game/play/patchwork_data_cache.h"

namespace eng {
class BaseButton;
class CanvasItem;
class CanvasLayer;
class Control;
class RandomSource;
}  // namespace eng

namespace game {

class FoundObjectAudio;
class FoundObjectLabel;
class Hint;
class Mistake;
class ObjectList;
class PatchworkSplit;
class PatchworkUnlockInfoResource;
class PlayCamera;
class PlayServices;
class TimerLabel;

class GroupGameController : public eng::Node2D, public GameActiveListener {
  public:
    using PatchworkObject = PatchworkDataCache::PatchworkObject;
    using PatchworkData = PatchworkDataCache::PatchworkData;
    using ObjectCount = PatchworkDataCache::ObjectCount;
    using ObjectCounts = PatchworkDataCache::ObjectCounts;

    // One entry of the play's list: instance m is the table row `id` + m.
    struct ObjectToFind {
        int id = 0;
        std::string name;
        int count = 1;
        std::vector<bool> found_multi;
        int found_count() const;
        bool all_found() const { return found_count() == count; }
    };

    static constexpr const char* NODE_NAME = "GroupGame";
    static constexpr int SPEED_STAGE_INSTANCES = 20;
    static constexpr double TAP_LOCK_SECONDS = 1.0;
    static constexpr float MOBILE_SAFE_TOUCH = 0.08f;
    static constexpr const char* OBJECTS_FOUND = "objects_found";
    static constexpr float NO_POSITION = std::numeric_limits<float>::infinity();

    GroupGameController();
    ~GroupGameController() override;

    // --- Scene settings (filled by the scene) -------------------------------------------------------
    eng::BaseButton* button_zoom_in = nullptr;
    eng::BaseButton* button_zoom_out = nullptr;
    eng::BaseButton* button_hint = nullptr;
    eng::BaseButton* button_back = nullptr;
    // Shown only in debug builds.
    eng::BaseButton* button_cheat = nullptr;
    ObjectList* object_list = nullptr;
    eng::Control* timer_container = nullptr;
    TimerLabel* timer_label = nullptr;
    Mistake* mistake_node = nullptr;
    FoundObjectAudio* found_object_audio = nullptr;
    PatchworkSplit* patchwork_split = nullptr;
    std::vector<eng::CanvasItem*> controller_help;
    FoundObjectLabel* found_object_label = nullptr;
    Hint* hint_node = nullptr;
    eng::CanvasLayer* ui_layer = nullptr;
    int speed_stage_timer_in_seconds = 120;

    // The game frame and the play camera behind their narrow interfaces; `random` null takes the shared
    // source.
    void set_services(PlayServices* services) { services_ = services; }
    PlayServices* services() const { return services_; }
    void set_camera(PlayCamera* camera) { camera_main = camera; }
    // The play's source of chance, for the hint and the falling copies of finds too; null takes the
    // shared source.
    void set_random(eng::RandomSource* random);

    // --- State ----------------------------------------------------------------------------------------
    PlayCamera* camera_main = nullptr;
    std::shared_ptr<PatchworkUnlockInfoResource> current_patchwork_info;
    std::vector<ObjectToFind> objects_to_find;
    int find_objects_count = 0;
    bool game_active = false;
    bool single_tap_in_progress = false;
    bool hint_showing = false;
    float safe_touch = 0.0f;

    // --- Tables -----------------------------------------------------------------------------------------
    // Of the save's current expansion; each table is read once per run.
    bool load_patchwork_data(const std::string& patchwork_name);
    const PatchworkData* get_patchwork_data(const std::string& patchwork_name);
    std::optional<ObjectCounts> get_object_counts(const std::string& patchwork_name,
                                                  int maximum_multiples = 0);
    const PatchworkDataCache& patchwork_data_cache() const { return cache_; }

    // --- Group operations -------------------------------------------------------------------------------
    void show_group();
    // Completes at once.
    eng::Task hide_group();
    void show_buttons();
    void hide_buttons();
    void show_timer();
    void hide_timer_and_objects();
    // The picture fades in, then the object list shows.
    eng::Task show_patchwork();
    eng::Task hide_and_free_patchwork();
    // Builds the picture of the current entry over the next frames (awaited: it ends with the picture
    // drawable). A table that cannot be had is reported and builds nothing.
    eng::Task load_patchwork();
    // The same, done before it returns; false when its table cannot be had.
    bool load_patchwork_now();
    // Prepares a play of the entry: the mode, the objects to find and the play's values. False, with the
    // list emptied, when nothing can be asked.
    bool new_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> new_patchwork_info);
    // The middle of the first unfound instance's box; infinite coordinates when all are found.
    eng::Vec2 get_next_object_world_position();
    // The hit test of a tap (or, with `cheat_touch`, of the next instance wherever it lies); true for a find.
    bool touch_object_detect(eng::Vec2 world_position, bool cheat_touch = false);
    bool are_all_objects_found() const;
    void update_gui_list();
    void show_hint();
    void quit_game();
    void debug_cheat();

    // --- Handlers ---------------------------------------------------------------------------------------
    // A tap of the play camera at a screen point; taps are locked for a second after each one.
    eng::Task _on_single_tap_event(eng::Vec2 tap_position);
    void _on_game_active(bool active) override;
    void _on_input_type_changed(eng::InputType type);
    void _on_pressed_hint();
    void _on_pressed_zoom_in();
    void _on_pressed_zoom_out();
    // `controller` false when the pointer pressed it.
    void _on_pressed_back(bool controller);
    void _on_pressed_cheat();
    // The hint action (H, a controller's Y): the bulb's hint, whose sound the camera has played already.
    void _on_camera_main_hint_event();

    void _ready() override;
    void _process(double delta) override;

  private:
    void take_the_frames_services();
    // The table row of an instance; null, logged, when the table has no such row.
    const PatchworkObject* instance_row(const PatchworkData& data, const ObjectToFind& entry, int m) const;
    void found(ObjectToFind& entry, int m, const PatchworkObject& row);
    bool draw_objects(const std::string& patchwork_name, const ObjectCounts& counts, bool speed, int to_find);
    void clear_list();
    void update_controller_prompts();
    bool speed_play() const;
    eng::RandomSource& random() const;

    PatchworkDataCache cache_;
    PlayServices* services_ = nullptr;
    std::unique_ptr<PlayServices> own_services_;
    std::unique_ptr<PlayCamera> own_camera_;
    eng::RandomSource* random_ = nullptr;
};

}  // namespace game
