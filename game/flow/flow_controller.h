// The screen flow: references to the game scene's groups, the expansions' unlock orders and sets, the
// presented expansion, the next entry to unlock and the choice of each new play's patchwork.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/flow/flow_jumps.h"
#include "game/resources/expansion_set_resource.h"
#include "game/resources/patchwork_unlock_order_resource.h"

namespace game {

class AchievementPopGroupProtocol;
class AchievementsGroupProtocol;
class FlashScreenProtocol;
class GameActiveListener;
class GroupGameController;
class PuzzleCountGroupProtocol;
class TitleGroupProtocol;

class FlowController : public eng::Node {
  public:
    FlowController();
    ~FlowController() override;

    // The live service, or null outside a running game.
    static FlowController* get();

    // --- Scene references, resolved when the service initialises --------------------------------
    eng::Ref<eng::Node> game_scene;
    eng::Ref<eng::Node> group_success;
    eng::Ref<eng::Node> group_game;
    eng::Ref<eng::Node> group_title;
    eng::Ref<eng::Node> group_options;
    eng::Ref<eng::Node> group_language;
    eng::Ref<eng::Node> group_credits;
    eng::Ref<eng::Node> group_achievements;
    eng::Ref<eng::Node> group_puzzle_count;
    eng::Ref<eng::Node> group_puzzle_game;
    eng::Ref<eng::Node> group_puzzle_select;
    eng::Ref<eng::Node> group_confirm;
    eng::Ref<eng::Node> group_achievement_pop;
    eng::Ref<eng::Node> safe_area;
    eng::Ref<eng::Node> camera_main;
    eng::Ref<eng::Node> flash_screen;

    // --- State ---------------------------------------------------------------------------------
    std::map<std::string, std::shared_ptr<PatchworkUnlockOrderResource>, std::less<>>
        dictionary_expansion_patchwork_unlock_order;
    std::map<std::string, std::shared_ptr<ExpansionSetResource>, std::less<>> dictionary_expansion_set;
    std::shared_ptr<ExpansionSetResource> current_expansion_set;
    // The entry of the play under way or last started; the draw never repeats it.
    std::shared_ptr<PatchworkUnlockInfoResource> current_patchwork_info;
    eng::Color current_patchwork_bg_color;
    std::string quit_group_name;

    // True when a play has started, false when it ends or is left.
    eng::Signal<bool> game_active;

    // --- Expansions and progress ---------------------------------------------------------------
    // The unlock order of the save's current expansion; null (logged) when the build lacks it.
    const PatchworkUnlockOrderResource* current_patchwork_unlock_order() const;
    // Null for an expansion the build does not carry.
    const PatchworkUnlockOrderResource* get_patchwork_unlock_order(std::string_view expansion_id) const;
    // The first entry of the current order that is not unlocked; null when every one is.
    std::shared_ptr<PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const;
    bool game_complete() const { return get_next_patchwork_to_unlock() == nullptr; }

    // Presents the expansion: its title collage and logo, its achievement rows, then the start-up jump.
    void set_expansion(const std::string& expansion);
    void set_initial_language(const std::string& language_code);
    // Flashes the screen without waiting for it.
    void flash();
    // Chooses the next play's entry and background colour: a weighted draw among the unlocked names, or the
    // entry named. False, with a log line, when nothing was chosen.
    bool select_new_patchwork_and_background_color(const std::string& in_name = "");

    // --- Refreshes asked by the save service ---------------------------------------------------
    void pop_achievement(const std::string& achievement_id);
    // A cloud copy changed the live save: flash and refresh what shows progress.
    void cloud_save_sync();

    // --- Screen transitions --------------------------------------------------------------------
    // The transitions are supplied by the screen flow; until one is installed, each logs and does nothing.
    void set_jumps(std::unique_ptr<FlowJumps> jumps) { jumps_ = std::move(jumps); }
    FlowJumps* jumps() const { return jumps_.get(); }
    eng::Task jump_to_title(std::string caller);
    eng::Task jump_to_game(std::string caller, std::string patchwork_name = "");
    eng::Task jump_to_success(std::string caller);
    eng::Task jump_to_options(std::string caller);
    eng::Task jump_to_credits(std::string caller);
    eng::Task jump_to_achievements(std::string caller);
    eng::Task jump_to_language(std::string caller);
    eng::Task jump_to_puzzle_game(std::string caller, std::string patchwork_name = "", int pieces = -1);
    eng::Task jump_to_puzzle_game_select(std::string caller);
    void final_puzzle_just_solved();
    void confirm_app_quit();
    void confirm_game_quit(std::string group_name);

    // --- Capture runs: a capture script drives a play by these; all but the piece pose act only while a
    // play is active ------------------------------------------------------------------------------
    void screenshot_slide_to_position(eng::Vec2 world_pos);
    void screenshot_puzzle_piece_grabbed(int piece_index, eng::Vec2 drag_offset, bool do_rotate);
    // Scrolls `progress` of the way to the next unfound object, in the time of the whole way.
    void trailer_scroll_to_next_object(double progress = 1.0, double random = 0.0);
    // Finds the next unfound object wherever it lies, as a tap on it would.
    void trailer_find_next_object();
    // Presses the play's zoom-in button for a delta above 0, its zoom-out button otherwise.
    void trailer_zoom(double delta);

    // --- Debug builds only; elsewhere they change nothing ------------------------------------------
    void debug_free_puzzle();
    void debug_reset_game();
    void debug_reset_achievements();
    void debug_final_puzzle();

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;

  private:
    // The play group while a play is active, else null.
    GroupGameController* active_play() const;

    void resolve_scene_references();
    void load_expansion_records();
    void validate_expansion_records() const;
    const ExpansionSetResource* find_set(std::string_view expansion_id) const;
    void connect_game_active();
    void lend_services_to_camera();
    bool missing_jumps(std::string_view operation) const;

    template <class T>
    T* as(const eng::Ref<eng::Node>& ref) const {
        return dynamic_cast<T*>(ref.get());
    }

    std::unique_ptr<FlowJumps> jumps_;
};

}  // namespace game
