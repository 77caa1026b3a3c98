/*
 * Checks the GameCenter and Steam services through the record they keep: while available, they
 * write the calls they receive as text into calls(), in order. Both start out unavailable and then
 * ignore calls, so tests switch them on with set_available first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/game_center.h"
#include "engine/platform/steam.h"

namespace {

TEST(GameCenterTest, UnavailableByDefaultAndIgnoresCalls) {
    eng::GameCenter service;
    EXPECT_FALSE(service.is_available());
    eng::LogCapture log;
    int results = 0;
    // An ignored sign_in must not signal a result at all, not even a failed one.
    service.signed_in.connect([&](const eng::GameCenter::SignInResult&) { ++results; });
    service.sign_in();
    service.report_achievement("4_piece_puzzle", 100, true);
    EXPECT_TRUE(service.calls().empty());
    EXPECT_EQ(results, 0);
    EXPECT_EQ(log.lines().back(),
              "GameCenter: not available, ignored report_achievement(4_piece_puzzle, 100, true)");
}

TEST(GameCenterTest, RecordsWhatItReceivesInOrder) {
    eng::GameCenter service;
    service.set_available(true);
    std::vector<eng::GameCenter::SignInResult> results;
    service.signed_in.connect([&](const eng::GameCenter::SignInResult& r) { results.push_back(r); });
    eng::LogCapture log;
    // The listener is connected before this call, as the result is signalled without any further
    // step to wait for.
    service.sign_in();
    // The percentage is recorded without a needless fraction, so 70.0 reads as 70.
    service.report_achievement("grp.objects_found", 70.0, false);
    service.report_achievement("grp.final", 100, false);
    service.submit_score("grp.things_found", 1234);
    service.reset_achievements();
    EXPECT_EQ(service.calls(),
              (std::vector<std::string>{"sign_in()", "report_achievement(grp.objects_found, 70, false)",
                                        "report_achievement(grp.final, 100, false)",
                                        "submit_score(grp.things_found, 1234)", "reset_achievements()"}));
    // Every recorded call is logged as well, one line for each of the five.
    EXPECT_EQ(log.count("GameCenter: "), 5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
}

TEST(GameCenterTest, ASignInCanBeMadeToFail) {
    eng::GameCenter service;
    service.set_available(true);
    service.set_sign_in_result({false, "", "no account"});
    // Starts as a success with an empty error, so the checks below fail if the signal never
    // arrives.
    eng::GameCenter::SignInResult seen{true, "x", ""};
    service.signed_in.connect([&](const eng::GameCenter::SignInResult& r) { seen = r; });
    service.sign_in();
    EXPECT_FALSE(seen.success);
    EXPECT_EQ(seen.error, "no account");
}

TEST(SteamTest, RecordsStatsProgressAndUnlocks) {
    eng::Steam service;
    EXPECT_FALSE(service.is_available());
    {
        eng::LogCapture log;
        service.unlock_achievement("ACH_X");
        // An unlock sent while unavailable is dropped, not kept for later.
        EXPECT_FALSE(service.is_unlocked("ACH_X"));
    }
    service.set_available(true);
    eng::LogCapture log;
    service.set_overlay_position(eng::Steam::OverlayPosition::TOP_LEFT);
    service.set_stat_int("objects_found", 7);
    service.indicate_achievement_progress("ACH_OBJECTS", 7, 10);
    // The newer value replaces 7 in stat(), while the record keeps both calls.
    service.set_stat_int("objects_found", 8);
    service.unlock_achievement("ACH_OBJECTS");
    EXPECT_EQ(service.calls(), (std::vector<std::string>{
                                   "set_overlay_position(top_left)", "set_stat_int(objects_found, 7)",
                                   "indicate_achievement_progress(ACH_OBJECTS, 7, 10)",
                                   "set_stat_int(objects_found, 8)", "unlock_achievement(ACH_OBJECTS)"}));
    EXPECT_EQ(service.stat("objects_found"), 8);
    // A stat that was never set reads as 0 rather than as an error.
    EXPECT_EQ(service.stat("never_set"), 0);
    EXPECT_TRUE(service.is_unlocked("ACH_OBJECTS"));
    EXPECT_EQ(service.overlay_position(), eng::Steam::OverlayPosition::TOP_LEFT);
    // Reset also takes back the availability, so the service must be switched on again before
    // further use.
    service.reset();
    EXPECT_FALSE(service.is_available());
    EXPECT_TRUE(service.calls().empty());
}

}  // namespace
