/*
 * Writes each request as text to the log and, while the service is available, appends it to
 * `calls_`; sign-in alone also answers, through `signed_in`.
 */
#include "engine/platform/game_center.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace eng {

GameCenter& GameCenter::instance() {
    static GameCenter service;
    return service;
}

bool GameCenter::record(std::string call) {
    if (!available_) {
        logf("GameCenter: not available, ignored {}", call);
        return false;
    }
    logf("GameCenter: {}", call);
    calls_.push_back(std::move(call));
    return true;
}

void GameCenter::sign_in() {
    // While unavailable nothing is emitted, not even a failure: a test of a failed sign-in needs
    // the service available and a result with `success` false.
    if (record("sign_in()")) signed_in.emit(sign_in_result_);
}

void GameCenter::report_achievement(std::string_view id, double percent, bool completed_live) {
    record(fmt::format("report_achievement({}, {}, {})", id, percent, completed_live));
}

void GameCenter::submit_score(std::string_view leaderboard_id, std::int64_t score) {
    record(fmt::format("submit_score({}, {})", leaderboard_id, score));
}

void GameCenter::reset_achievements() { record("reset_achievements()"); }

void GameCenter::reset() {
    available_ = false;
    sign_in_result_ = {true, "local", ""};
    calls_.clear();
    signed_in.disconnect_all();
}

}  // namespace eng
