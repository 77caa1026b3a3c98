/*
 * Pins down the scoring rules without a scene: the text of the time taken, the figure and award
 * shown, and whether a puzzle piece is won. The random source plays back numbers listed in each
 * row, so every chance is decided beforehand. Rows also state how many numbers are taken, which
 * fixes the order and number of the draws.
 */
#include "game/success/success_scoring.h"

#include <gtest/gtest.h>

namespace {

using game::SuccessScoring;
using Play = SuccessScoring::Play;

// Fractions are cut off, never rounded up, and minutes run on past an hour: 3605 s is 60 * 60 + 5,
// so 60:05.
TEST(SuccessScoringTest, TimeText) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0.0, "0:00"},  {0.99, "0:00"},    {59.9, "0:59"},    {60.0, "1:00"},
                 {75.9, "1:15"}, {3605.0, "60:05"}, {6000.2, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(SuccessScoring::time_text(c.seconds), c.text) << c.seconds;
}

// Each row: the play, the whole numbers the random source gives, and what the screen makes of it.
TEST(SuccessScoringTest, FiguresAwardsAndPieces) {
    // Under 30 s per object is excellent, under 45 s nice, the rest OK. More than 7 hints for 10
    // objects force OK and replace the usual chance with 1 in 10. From 15 mistakes nothing is won,
    // unless the tutorial is running; a completed game overrides even that.
    const struct {
        const char* what;
        // In order: time, hint time, hints, mistakes, objects, fast hints, tutorial countdown,
        // completed game. Rows may leave out the last three.
        Play play;
        // The usual draw counts modulo 3 and wins when it is at least the award's number: 3 acts
        // as 0 and loses for nice, 5 acts as 2 and wins for OK. The 1 in 10 draw counts modulo 10,
        // so 10 wins and 3 loses.
        std::vector<std::uint32_t> draws;
        const char* figure_key;
        int figure;
        int award;
        bool win;
        // The usual draw is taken even when its result is not used, as with too many hints (two
        // taken) or in a completed game. Only 15 mistakes skip it.
        size_t draws_used;
    } cases[] = {
        // time 200 + hints 0 over 8 objects: 25 s each.
        {"excellent always wins", {200, 0, 0, 0, 8}, {0}, "OBJECTS_FOUND", 8, 0, true, 1},
        {"nice wins on 1 and 2", {300, 0, 0, 0, 8}, {1}, "OBJECTS_FOUND", 8, 1, true, 1},
        {"nice loses on 0", {300, 0, 0, 0, 8}, {3}, "OBJECTS_FOUND", 8, 1, false, 1},
        {"OK wins on 2 only", {400, 0, 0, 0, 8}, {5}, "OBJECTS_FOUND", 8, 2, true, 1},
        {"OK loses on 1", {400, 0, 0, 0, 8}, {4}, "OBJECTS_FOUND", 8, 2, false, 1},
        {"30 s each is nice", {240, 0, 0, 0, 8}, {1}, "OBJECTS_FOUND", 8, 1, true, 1},
        {"45 s each is OK", {360, 0, 0, 0, 8}, {2}, "OBJECTS_FOUND", 8, 2, true, 1},
        // 150 s + 40 s of hint time + 2 hints * 5 s = 200 s over 8: excellent.
        {"hint time and hints count", {150, 40, 2, 0, 8}, {0}, "OBJECTS_FOUND", 8, 0, true, 1},
        // The same with fast hints: 150 + 40 + 2 * 20 = 230 s, 28.75 s each.
        {"fast hints cost more", {150, 40, 2, 0, 8, true}, {0}, "OBJECTS_FOUND", 8, 0, true, 1},
        {"fast hints cross a line", {180, 40, 2, 0, 8, true}, {0}, "OBJECTS_FOUND", 8, 1, false, 1},
        {"four hints show as the figure", {100, 0, 4, 0, 10}, {0}, "HINTS_USED", 4, 0, true, 1},
        {"three hints do not", {100, 0, 3, 0, 10}, {0}, "OBJECTS_FOUND", 10, 0, true, 1},
        {"7 hints for 10 objects keep the award", {100, 0, 7, 0, 10}, {0}, "HINTS_USED", 7, 0, true, 1},
        {"8 hints for 10 objects: OK, 1 in 10 wins",
         {100, 0, 8, 0, 10},
         {0, 10},
         "HINTS_USED",
         8,
         2,
         true,
         2},
        {"8 hints for 10 objects: 1 in 10 loses", {100, 0, 8, 0, 10}, {0, 3}, "HINTS_USED", 8, 2, false, 2},
        {"14 mistakes still score", {100, 0, 0, 14, 10}, {0}, "OBJECTS_FOUND", 10, 0, true, 1},
        {"15 mistakes win nothing and draw nothing",
         {100, 0, 0, 15, 10},
         {},
         "MISTAKES_MADE",
         15,
         2,
         false,
         0},
        {"no object found: OK", {120, 0, 0, 0, 0}, {2}, "OBJECTS_FOUND", 0, 2, true, 1},
        {"no object found with a hint: 1 in 10", {120, 0, 1, 0, 0}, {2, 1}, "OBJECTS_FOUND", 0, 2, false, 2},
        {"the tutorial always wins", {900, 0, 0, 0, 1, false, 1}, {0}, "OBJECTS_FOUND", 1, 2, true, 1},
        {"the tutorial wins even from 15 mistakes",
         {100, 0, 0, 15, 10, false, 2},
         {},
         "MISTAKES_MADE",
         15,
         2,
         true,
         0},
        {"a completed game never wins",
         {100, 0, 0, 0, 10, false, 3, true},
         {0},
         "OBJECTS_FOUND",
         10,
         0,
         false,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RandomSource random(1);
        random.script_ints(c.draws);
        const SuccessScoring::Score score = SuccessScoring::score(c.play, random);
        EXPECT_EQ(score.figure_key, c.figure_key);
        EXPECT_EQ(score.figure, c.figure);
        EXPECT_EQ(score.award, c.award);
        EXPECT_EQ(score.win_puzzle, c.win);
        // Numbers listed minus numbers left gives those taken, so a draw too many or too few fails
        // the row even if the outcome is right.
        EXPECT_EQ(c.draws.size() - random.scripted_left(), c.draws_used);
        // Hint time affects the award but not the time shown: 150 s with 40 s of hint time still
        // reads 2:30.
        EXPECT_EQ(score.time_text, SuccessScoring::time_text(c.play.time_taken));
    }
}

// These indices are the award numbers of the table above, so a lower number is a better award.
TEST(SuccessScoringTest, AwardKeys) {
    EXPECT_STREQ(SuccessScoring::award_key(0), "AWARD_EXCELLENT");
    EXPECT_STREQ(SuccessScoring::award_key(1), "AWARD_NICE");
    EXPECT_STREQ(SuccessScoring::award_key(2), "AWARD_OK");
}

}  // namespace
