// What the play needs of the game frame: the save's settings and the values of the play in progress, the
// unlock order's say on how much a play asks, the jumps out of a play and the sound effects. The frame's
// services (flow controller, save data, sounds) stand behind it.
#pragma once

#include <memory>
#include <string>

#include "game/resources/game_mode.h"

namespace game {

class PatchworkUnlockInfoResource;
class PatchworkUnlockOrderResource;

class PlayServices {
  public:
    virtual ~PlayServices() = default;

    // --- The save record --------------------------------------------------------------------------
    virtual std::string current_expansion() const = 0;
    virtual int tutorial_countdown() const = 0;
    virtual bool no_time_limits() const = 0;
    virtual bool fast_hints() const = 0;
    virtual bool sfx() const = 0;
    // Counts towards an achievement; `report` false keeps it for a later report.
    virtual void achievement_set_progress(const std::string& achievement_id, int counter, bool report) = 0;

    // --- The play's values, kept in the current expansion's progress record -----------------------
    virtual GameMode& game_mode() = 0;
    virtual double& game_time_taken() = 0;
    virtual double& game_hint_time() = 0;
    virtual int& game_hints_used() = 0;
    virtual int& game_mistakes_made() = 0;
    virtual int& game_objects_found() = 0;
    virtual bool& game_win_puzzle() = 0;

    // --- The unlock order -------------------------------------------------------------------------
    virtual bool game_complete() const = 0;
    // Null when every entry is unlocked.
    virtual std::shared_ptr<PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const = 0;
    // Null when the current expansion has none.
    virtual const PatchworkUnlockOrderResource* current_patchwork_unlock_order() const = 0;

    // --- Leaving a play (each jump is started, not awaited) -------------------------------------------
    virtual void jump_to_success(const std::string& caller) = 0;
    virtual void jump_to_title(const std::string& caller) = 0;
    // The paused question whether to quit to the title.
    virtual void confirm_game_quit(const std::string& caller) = 0;

    // --- Sound effects by key ---------------------------------------------------------------------
    virtual void play_sound(const std::string& key, float pitch) = 0;
};

}  // namespace game
