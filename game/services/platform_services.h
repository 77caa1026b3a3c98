// The outside services the save reaches: the cloud key-value store, Game Center and Steam. Each one is
// optional; the game only calls a service after asking whether it is available.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace game {

class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // --- Cloud key-value store -----------------------------------------------------------------
    virtual bool cloud_available() const { return false; }
    virtual void cloud_synchronize() {}
    virtual std::string cloud_get(const std::string& key) const { return {}; }
    virtual void cloud_set(const std::string& key, const std::string& text) {}
    // Another device changed these keys (the reason code is the store's own).
    eng::Signal<std::vector<std::string>, int> cloud_changed;

    // --- Game Center ---------------------------------------------------------------------------
    virtual bool game_center_available() const { return false; }
    virtual void game_center_authenticate() {}
    // Progress in percent below 100; a completion is 100 with `show_banner` set for live reports.
    virtual void game_center_report_achievement(const std::string& id, double percent, bool show_banner) {}
    virtual void game_center_submit_score(const std::string& leaderboard_id, int value) {}
    virtual void game_center_reset_achievements() {}
    eng::Signal<bool> game_center_authenticated;

    // --- Steam ---------------------------------------------------------------------------------
    virtual bool steam_available() const { return false; }
    virtual void steam_overlay_top_left() {}
    virtual void steam_set_stat(const std::string& stat, int value) {}
    virtual void steam_indicate_progress(const std::string& id, int progress, int target) {}
    virtual void steam_unlock(const std::string& id) {}
};

}  // namespace game
