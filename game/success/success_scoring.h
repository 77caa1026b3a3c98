// Scores a finished play: the time shown, the second figure and its caption, the award, and whether the play
// wins a puzzle piece. A pure function of the play's values, the settings and the random draws.
#pragma once

#include <string>

#include "engine/data/random_source.h"

namespace game {

class SuccessScoring {
  public:
    static constexpr int MISTAKES_WITHOUT_PIECE = 15;
    static constexpr int HINTS_SHOWN_ABOVE = 3;
    static constexpr double HINT_PENALTY = 5.0;
    static constexpr double FAST_HINT_PENALTY = 20.0;
    static constexpr double EXCELLENT_BELOW = 30.0;
    static constexpr double NICE_BELOW = 45.0;
    // Hints per ten objects found above which the award is OK and the piece a 1 in 10 chance.
    static constexpr int MANY_HINTS_TENTHS = 7;

    enum Award { EXCELLENT = 0, NICE = 1, OK = 2 };

    struct Play {
        double time_taken = 0.0;
        double hint_time = 0.0;
        int hints_used = 0;
        int mistakes_made = 0;
        int objects_found = 0;
        bool fast_hints = false;
        int tutorial_countdown = 0;
        bool game_complete = false;
    };

    struct Score {
        std::string time_text;   // "%d:%02d" of the whole seconds
        std::string figure_key;  // "MISTAKES_MADE", "HINTS_USED" or "OBJECTS_FOUND"
        int figure = 0;
        int award = OK;
        bool win_puzzle = false;
        double seconds_per_object = 0.0;  // 0 when no object was found
    };

    // Draws from `random` as the screen does: a piece draw (unless the mistakes decide), and a second one
    // when the many-hints rule replaces it.
    static Score score(const Play& play, eng::RandomSource& random);
    // Minutes and seconds of the whole seconds (cut toward zero): 75.9 gives "1:15", 3605 gives "60:05".
    static std::string time_text(double seconds);
    static const char* award_key(int award);
};

}  // namespace game
