// The platform services as the engine offers them: its cloud key-value store, Game Center and Steam.
#pragma once

#include "engine/core/signal.h"
#include "game/services/platform_services.h"

namespace game {

// Replaces the do-nothing defaults of the base with calls to the engine, so code that holds a
// PlatformServices pointer needs no engine headers. SaveData builds one of these when it is given
// no services object.
class EnginePlatformServices : public PlatformServices {
  public:
    EnginePlatformServices();
    ~EnginePlatformServices() override;

    bool cloud_available() const override;
    void cloud_synchronize() override;
    std::string cloud_get(const std::string& key) const override;
    void cloud_set(const std::string& key, const std::string& text) override;

    bool game_center_available() const override;
    void game_center_authenticate() override;
    void game_center_report_achievement(const std::string& id, double percent, bool show_banner) override;
    void game_center_submit_score(const std::string& leaderboard_id, int value) override;
    void game_center_reset_achievements() override;

    bool steam_available() const override;
    void steam_overlay_top_left() override;
    void steam_set_stat(const std::string& stat, int value) override;
    void steam_indicate_progress(const std::string& id, int progress, int target) override;
    void steam_unlock(const std::string& id) override;

  private:
    // Handles of the subscriptions made in the constructor. The destructor passes each one back to
    // the signal it came from, so the two must not be swapped.
    eng::Connection cloud_connection_;
    eng::Connection sign_in_connection_;
};

}  // namespace game
