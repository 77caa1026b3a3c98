// The play's services from the running game frame: the save record, the flow controller and the sound
// effects, each looked up at the call, since the services start in their own order.
#pragma once

#include "game/play/play_services.h"
#include "game/resources/save_data_expansion.h"

namespace game {

class FramePlayServices : public PlayServices {
  public:
    std::string current_expansion() const override;
    int tutorial_countdown() const override;
    bool no_time_limits() const override;
    bool fast_hints() const override;
    bool sfx() const override;
    void achievement_set_progress(const std::string& achievement_id, int counter, bool report) override;

    GameMode& game_mode() override { return expansion().game_mode; }
    double& game_time_taken() override { return expansion().game_time_taken; }
    double& game_hint_time() override { return expansion().game_hint_time; }
    int& game_hints_used() override { return expansion().game_hints_used; }
    int& game_mistakes_made() override { return expansion().game_mistakes_made; }
    int& game_objects_found() override { return expansion().game_objects_found; }
    bool& game_win_puzzle() override { return expansion().game_win_puzzle; }

    bool game_complete() const override;
    std::shared_ptr<PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const override;
    const PatchworkUnlockOrderResource* current_patchwork_unlock_order() const override;

    void jump_to_success(const std::string& caller) override;
    void jump_to_title(const std::string& caller) override;
    void confirm_game_quit(const std::string& caller) override;

    void play_sound(const std::string& key, float pitch) override;

  private:
    // The current expansion's record; without a save, a record of this play alone.
    SaveDataExpansion& expansion();

    SaveDataExpansion unsaved_;
};

}  // namespace game
