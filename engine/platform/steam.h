// Steam: overlay position, integer stats and achievements. No such service exists here; this layer logs and
// records what it receives, so the game's reporting can be seen and tested.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Steam {
  public:
    enum class OverlayPosition { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    static Steam& instance();

    // Unavailable unless a test (or a port to a system that has the service) turns it on.
    bool is_available() const { return available_; }
    void set_available(bool available) { available_ = available; }

    void set_overlay_position(OverlayPosition position);
    void set_stat_int(std::string_view stat, int value);
    // Asks the service to show its progress notice.
    void indicate_achievement_progress(std::string_view id, int progress, int target);
    void unlock_achievement(std::string_view id);

    // What the service now holds.
    int stat(std::string_view name) const;
    bool is_unlocked(std::string_view id) const { return unlocked_.count(std::string(id)) > 0; }
    OverlayPosition overlay_position() const { return overlay_; }

    // Everything received, as "set_stat_int(objects_found, 7)", oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    // Tests: back to unavailable with nothing held or recorded.
    void reset();

  private:
    bool record(std::string call);

    bool available_ = false;
    OverlayPosition overlay_ = OverlayPosition::BOTTOM_RIGHT;
    std::map<std::string, int, std::less<>> stats_;
    std::set<std::string> unlocked_;
    std::vector<std::string> calls_;
};

}  // namespace eng
