// The play's view of the game frame: the save's settings and the play's values, the unlock order, the jumps
// out of a play and the sounds, each read from the live services when asked.
#pragma once

#include "game/play/play_services.h"

namespace game {

class SaveDataExpansion;

class GamePlayServices : public PlayServices {
  public:
    // Holds nothing of its own, so one serves every play group.
    static GamePlayServices& instance();

    std::string current_expansion() const override;
    int tutorial_countdown() const override;
    bool no_time_limits() const override;
    bool fast_hints() const override;
    bool sfx() const override;
    void achievement_set_progress(const std::string& achievement_id, int counter, bool report) override;

    GameMode& game_mode() override;
    double& game_time_taken() override;
    double& game_hint_time() override;
    int& game_hints_used() override;
    int& game_mistakes_made() override;
    int& game_objects_found() override;
    bool& game_win_puzzle() override;

    bool game_complete() const override;
    std::shared_ptr<PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const override;
    const PatchworkUnlockOrderResource* current_patchwork_unlock_order() const override;

    void jump_to_success(const std::string& caller) override;
    void jump_to_title(const std::string& caller) override;
    void confirm_game_quit(const std::string& caller) override;

    void play_sound(const std::string& key, float pitch) override;

  private:
    // The current expansion's record, or a spare one while there is no save, so the play's values have a
    // place to live.
    SaveDataExpansion& progress() const;
};

}  // namespace game
