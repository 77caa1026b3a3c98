/*
 * Checks how counted achievements and scores are stored, marked, reported to the platform services
 * and shown as pop-ups. The tests count through the save service, then compare the platform's
 * calls, the group calls, the stored entry and the save file. Some restart the game on the same
 * user folder, because start-up resends the stored achievements. Calls from start-up would mix
 * with those under test, so most tests finish it and clear both lists first.
 */
#include <gtest/gtest.h>

#include "game/services/save_data.h"
#include "tests/game/services/frame_harness.h"

namespace {

using test::Calls;

struct AchievementsTest : ::testing::Test {
    // Held by pointer so that a test can swap in a fresh folder halfway through.
    std::unique_ptr<test::FrameEnvironment> environment = std::make_unique<test::FrameEnvironment>();
    std::shared_ptr<test::RecordingPlatform> platform = std::make_shared<test::RecordingPlatform>(true);
    std::unique_ptr<test::RunningFrame> frame;

    void SetUp() override { restart(); }
    // Ends the running game (which saves) and starts it again on the same folder.
    void restart(bool services_available = true) {
        // The old game goes first: ending it writes the save file that the new one reads.
        frame.reset();
        // A new platform starts with no calls and an empty cloud, so progress can return only from
        // the folder.
        platform = std::make_shared<test::RecordingPlatform>(services_available);
        frame = std::make_unique<test::RunningFrame>(platform);
    }
    // Runs the start-up to its end, then forgets what it sent.
    void finish_start_up() {
        frame->tree->step();
        clear();
    }
    void clear() {
        platform->calls.clear();
        frame->calls.clear();
    }
    game::SaveData& save() { return *frame->save; }
    // Reads the file itself, which shows what was saved and not just what is in memory.
    std::string on_disk() { return environment->user.read("zandrel_v3"); }
    void TearDown() override { frame.reset(); }
    Calls pops() {
        Calls out;
        // Searches inside the text, since each note begins with the name of the group.
        for (const auto& c : frame->calls) {
            if (c.find("pop_achievement") != std::string::npos) out.push_back(c);
        }
        return out;
    }
    game::AchievementSaveResource* entry(const std::string& id) {
        auto& dict = frame->progress().achievement_save_dict;
        // Asks count first, because operator[] would add an empty entry for an unknown id. An
        // unknown id gives null, so callers must expect the entry before they use it.
        return dict.count(id) ? dict[id].get() : nullptr;
    }
};

// The third argument turns reporting off for the first count. The second brings the total to 3 + 4
// = 7 of 10, hence 70 percent and no banner. The unchanged file shows that progress below the
// target does not trigger a save.
TEST_F(AchievementsTest, ProgressBelowTheTargetIsReportedWithoutMarkOrPopUp) {
    finish_start_up();
    save().achievement_set_progress("objects_found", 3, false);
    EXPECT_TRUE(platform->calls.empty());
    const std::string before = on_disk();
    save().achievement_set_progress("objects_found", 4);
    EXPECT_EQ(platform->reports(), (Calls{"gc.report(gc.found,70,false)", "steam.stat(stat_found,7)",
                                          "steam.progress(FOUND,7,10)"}));
    EXPECT_EQ(save().get_achievement_progress("objects_found"), 7);
    EXPECT_EQ(on_disk(), before);
    EXPECT_TRUE(pops().empty());
}

// The mark is what keeps the second count quiet: progress still rises to 2, but nothing is
// reported or popped again.
TEST_F(AchievementsTest, FirstCompletionIsMarkedSavedAndPoppedOnce) {
    finish_start_up();
    save().achievement_set_progress("no_misses");
    EXPECT_EQ(platform->reports(), (Calls{"gc.report(gc.misses,100,true)", "steam.unlock(MISSES)"}));
    EXPECT_TRUE(entry("no_misses")->reported_final);
    EXPECT_NE(on_disk().find("\"reported_final\": true"), std::string::npos);
    EXPECT_EQ(pops(), (Calls{"GroupAchievementPop.pop_achievement(no_misses)"}));

    clear();
    save().achievement_set_progress("no_misses");
    EXPECT_EQ(save().get_achievement_progress("no_misses"), 2);
    EXPECT_TRUE(platform->reports().empty());
    EXPECT_TRUE(pops().empty());
}

TEST_F(AchievementsTest, CountingCases) {
    const struct {
        const char* what;
        std::function<void(game::SaveData&)> act;
        const char* id;
        int progress;
        Calls reports;
    } cases[] = {
        {"target 0 completes at the first count",
         [](auto& s) { s.achievement_set("zero_target", 0); },
         "zero_target",
         0,
         {"gc.report(gc.zero,100,true)", "steam.unlock(ZERO)"}},
        {"a lower value keeps the progress and still reports",
         [](auto& s) {
             // Setting a value keeps the higher one, whereas achievement_set_progress adds to it.
             // The second call therefore reports 1800, not 900, and 1800 of 3600 is 50 percent.
             s.achievement_set("time_played", 1800, false);
             s.achievement_set("time_played", 900);
         },
         "time_played",
         1800,
         {"gc.report(gc.time,50,false)", "steam.stat(stat_time,1800)"}},
        {"an id outside the table is counted, never reported",
         [](auto& s) { s.achievement_set_progress("unknown", 5); },
         "unknown",
         5,
         {}},
        {"a negative count is never reported",
         [](auto& s) { s.achievement_set_progress("objects_found", -2); },
         "objects_found",
         -2,
         {}},
        {"not reporting",
         [](auto& s) { s.achievement_set_progress("final_puzzle", 1, false); },
         "final_puzzle",
         1,
         {}},
    };
    for (const auto& c : cases) {
        // The game ends before its environment, because ending it writes into that folder.
        frame.reset();
        // The old environment must be gone before the new one is made. Assigning directly would
        // build the new one first, as a nested one, and the old one's destructor would then clear
        // the user-data root just set.
        environment.reset();
        environment = std::make_unique<test::FrameEnvironment>();
        restart();
        finish_start_up();
        c.act(save());
        EXPECT_EQ(save().get_achievement_progress(c.id), c.progress) << c.what;
        EXPECT_EQ(platform->reports(), c.reports) << c.what;
    }
}

// Counts without reporting, restarts, and expects everything to be sent again. 12 of 10 is capped
// at 100 percent while the stat keeps the full 12, and 60 of 3600 gives 1.67 percent. Banners stay
// off even for completed entries.
TEST_F(AchievementsTest, StartUpResendsWithoutPopUpsAndMarksWhatWasNeverReported) {
    finish_start_up();
    save().achievement_set_progress("objects_found", 12, false);  // complete, never reported
    save().achievement_set_progress("no_misses", 1);              // complete and marked
    save().achievement_set_progress("time_played", 60, false);    // under way
    restart();
    // Steps by hand, because finish_start_up would clear the very calls checked here.
    frame->tree->step();

    EXPECT_EQ(platform->reports(),
              (Calls{"gc.report(gc.found,100,false)", "steam.stat(stat_found,12)", "steam.unlock(FOUND)",
                     "gc.report(gc.misses,100,false)", "steam.unlock(MISSES)",
                     "gc.report(gc.time,1.6666666666666667,false)", "steam.stat(stat_time,60)"}));
    // The completion that was counted silently is marked and saved during start-up, still without
    // a pop-up.
    EXPECT_TRUE(entry("objects_found")->reported_final);
    EXPECT_NE(on_disk().find("\"reported_final\": true"), std::string::npos);
    EXPECT_TRUE(pops().empty());
}

TEST_F(AchievementsTest, TwoCompletionsPopInTheOrderOfTheirCounts) {
    finish_start_up();
    save().achievement_set_progress("final_puzzle");
    save().achievement_set_progress("no_misses");
    EXPECT_EQ(pops(), (Calls{"GroupAchievementPop.pop_achievement(final_puzzle)",
                             "GroupAchievementPop.pop_achievement(no_misses)"}));
}

// The platform would record a call even when unavailable, so the empty report list shows that the
// save service checks first. Mark and pop-up do not depend on the services.
TEST_F(AchievementsTest, WithoutServicesCountingMarkingAndPopUpsStayTheSame) {
    restart(false);
    finish_start_up();
    save().achievement_set_progress("no_misses");
    save().leaderboard_set("things_found", 5);
    EXPECT_TRUE(platform->reports().empty());
    EXPECT_TRUE(entry("no_misses")->reported_final);
    EXPECT_EQ(pops().size(), 1u);
}

// The id used in the game is looked up in a table and sent under its Game Center name. An id
// outside the table is logged with the name of the expansion.
TEST_F(AchievementsTest, LeaderboardScoreGoesToGameCenter) {
    finish_start_up();
    save().leaderboard_set("things_found", 42);
    EXPECT_EQ(platform->reports(), (Calls{"gc.score(gc.board.things,42)"}));
    eng::LogCapture log;
    save().leaderboard_set("elsewhere", 1);
    EXPECT_TRUE(log.contains("leaderboard 'elsewhere' is not in the table of 'zandrel'"));
}

}  // namespace
