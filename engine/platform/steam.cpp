/*
 * Passes each request through `record`, which logs it and says whether the service is available.
 * Only then do the overlay position, the stats and the unlocked set change, so the held state and
 * `calls_` stay in step.
 */
#include "engine/platform/steam.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace eng {

namespace {
std::string_view position_name(Steam::OverlayPosition position) {
    switch (position) {
        case Steam::OverlayPosition::TOP_LEFT:
            return "top_left";
        case Steam::OverlayPosition::TOP_RIGHT:
            return "top_right";
        case Steam::OverlayPosition::BOTTOM_LEFT:
            return "bottom_left";
        case Steam::OverlayPosition::BOTTOM_RIGHT:
            return "bottom_right";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}
}  // namespace

Steam& Steam::instance() {
    static Steam service;
    return service;
}

bool Steam::record(std::string call) {
    if (!available_) {
        logf("Steam: not available, ignored {}", call);
        return false;
    }
    logf("Steam: {}", call);
    calls_.push_back(std::move(call));
    return true;
}

void Steam::set_overlay_position(OverlayPosition position) {
    if (record(fmt::format("set_overlay_position({})", position_name(position)))) overlay_ = position;
}

void Steam::set_stat_int(std::string_view stat, int value) {
    // A later value replaces the earlier one: 3 and then 7 leaves 7, with both calls recorded.
    if (record(fmt::format("set_stat_int({}, {})", stat, value))) stats_[std::string(stat)] = value;
}

void Steam::indicate_achievement_progress(std::string_view id, int progress, int target) {
    record(fmt::format("indicate_achievement_progress({}, {}, {})", id, progress, target));
}

void Steam::unlock_achievement(std::string_view id) {
    if (record(fmt::format("unlock_achievement({})", id))) unlocked_.insert(std::string(id));
}

int Steam::stat(std::string_view name) const {
    // The map's `std::less<>` lets a string_view be looked up without building a string. A stat
    // never set reads 0, just like one set to 0.
    auto found = stats_.find(name);
    return found == stats_.end() ? 0 : found->second;
}

void Steam::reset() {
    available_ = false;
    overlay_ = OverlayPosition::BOTTOM_RIGHT;
    stats_.clear();
    unlocked_.clear();
    calls_.clear();
}

}  // namespace eng
