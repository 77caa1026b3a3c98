// Game Center: sign-in, achievement reports and leaderboard scores. No such service exists here; this layer
// logs and records what it receives, so the game's reporting can be seen and tested.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace eng {

class GameCenter {
  public:
    struct SignInResult {
        bool success = false;
        std::string player_id;
        std::string error;
    };

    static GameCenter& instance();

    // Unavailable unless a test (or a port to a system that has the service) turns it on.
    bool is_available() const { return available_; }
    void set_available(bool available) { available_ = available; }

    // Starts the sign-in; its result arrives through `signed_in`.
    void sign_in();
    Signal<SignInResult> signed_in;
    // What the next sign-in reports; success as player "local" unless a test says otherwise.
    void set_sign_in_result(SignInResult result) { sign_in_result_ = std::move(result); }

    // Progress below 100, or 100 for a completion; `completed_live` is set for a live completion and clear
    // for a start-up resend.
    void report_achievement(std::string_view id, double percent, bool completed_live);
    void submit_score(std::string_view leaderboard_id, std::int64_t score);
    // Debug builds: clears every achievement at the service.
    void reset_achievements();

    // Everything received, as "report_achievement(id, 70, false)", oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    // Tests: back to unavailable with nothing recorded.
    void reset();

  private:
    bool record(std::string call);

    bool available_ = false;
    SignInResult sign_in_result_{true, "local", ""};
    std::vector<std::string> calls_;
};

}  // namespace eng
