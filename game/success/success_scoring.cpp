/*
 * Turns one play's numbers into the texts, the award and the piece of the success screen. score()
 * either lets many mistakes decide or rates the time per object and draws for the piece; after
 * that the tutorial and completed-game flags override the piece alone.
 */
#include "game/success/success_scoring.h"

#include <fmt/format.h>

namespace game {

std::string SuccessScoring::time_text(double seconds) {
    const long whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02d}", whole / 60, whole % 60);
}

const char* SuccessScoring::award_key(int award) {
    switch (award) {
        case EXCELLENT:
            return "AWARD_EXCELLENT";
        case NICE:
            return "AWARD_NICE";
        default:
            return "AWARD_OK";
    }
}

SuccessScoring::Score SuccessScoring::score(const Play& play, eng::RandomSource& random) {
    Score score;
    score.time_text = time_text(play.time_taken);
    if (play.mistakes_made >= MISTAKES_WITHOUT_PIECE) {
        score.figure_key = "MISTAKES_MADE";
        score.figure = play.mistakes_made;
        score.award = OK;
        score.win_puzzle = false;
    } else {
        if (play.hints_used > HINTS_SHOWN_ABOVE) {
            score.figure_key = "HINTS_USED";
            score.figure = play.hints_used;
        } else {
            score.figure_key = "OBJECTS_FOUND";
            score.figure = play.objects_found;
        }
        const double penalty = play.fast_hints ? FAST_HINT_PENALTY : HINT_PENALTY;
        // Example: 100 s taken, 10 s of hint time and 2 normal hints make 120; over 4 objects that
        // is 30 each, which is not below 30, so NICE.
        const double score_time = play.time_taken + play.hint_time + play.hints_used * penalty;
        if (play.objects_found > 0) {
            score.seconds_per_object = score_time / play.objects_found;
            score.award = score.seconds_per_object < EXCELLENT_BELOW ? EXCELLENT
                          : score.seconds_per_object < NICE_BELOW    ? NICE
                                                                     : OK;
        }
        // The award's number is the bar to reach: EXCELLENT passes with every remainder, NICE with
        // 1 or 2, OK with 2 alone.
        score.win_puzzle = static_cast<int>(random.randi() % 3) >= score.award;
        // In whole numbers, so that 7 hints for 10 objects is exactly not more.
        if (play.hints_used * 10 > MANY_HINTS_TENTHS * play.objects_found) {
            score.award = OK;
            score.win_puzzle = random.randi() % 10 == 0;
        }
    }
    // The order matters: the tutorial grants a piece even after 15 mistakes, and a completed game
    // then refuses it even in the tutorial.
    if (play.tutorial_countdown > 0) score.win_puzzle = true;
    if (play.game_complete) score.win_puzzle = false;
    return score;
}

}  // namespace game
