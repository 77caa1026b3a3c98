// The choice of each play: the mode, how much it asks, which names may be asked, and what a failed
// choice leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "game/play/hint.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::GameMode;

// These tests replay the choice many times, because it is random: rules that hold for each play
// are checked inside the loop, and chances are checked on totals with wide bounds.
class ObjectChoiceTest : public test::PlayFixture {
  protected:
    // Many plays of "tiny" in a row; each must succeed.
    template <class Check>
    void plays(int count, Check check) {
        // A failed ASSERT returns only from the function it stands in. One in here ends this run
        // of plays and one in a check ends that check, while the test itself goes on.
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(group->new_patchwork(test::entry("tiny", 2, 0))) << "play " << i;
            check();
        }
    }
    // Counts instances and not names: a single adds 1 and a multiple adds all of its own. This
    // differs from find_objects_count, which the regular plays show to be the number of names.
    int instances() const {
        int n = 0;
        for (const auto& e : group->objects_to_find) n += e.count;
        return n;
    }
};

TEST_F(ObjectChoiceTest, TheModeFollowsTheTutorialAndTheTimeLimitSetting) {
    struct Case {
        int countdown;
        bool no_limits;
        int speed_in_100;  // speed plays expected in 100 plays (-1: about one in five)
    };
    // A countdown above 1 keeps the play regular, exactly 1 forces a speed play, and 0 leaves it
    // to chance. Turning time limits off rules speed out in both of the last two.
    const Case cases[] = {{4, false, 0}, {2, false, 0}, {1, false, 100},
                          {1, true, 0},  {0, true, 0},  {0, false, -1}};
    for (const Case& c : cases) {
        services.countdown = c.countdown;
        services.no_limits = c.no_limits;
        int speed = 0;
        plays(100, [&] { speed += services.mode == GameMode::SPEED ? 1 : 0; });
        if (c.speed_in_100 >= 0) {
            EXPECT_EQ(speed, c.speed_in_100) << "countdown " << c.countdown << " no limits " << c.no_limits;
        } else {
            // One in five of 100 plays is about 20; accepting 9 to 34 leaves room for chance.
            EXPECT_GT(speed, 8);
            EXPECT_LT(speed, 35);
        }
    }
}

TEST_F(ObjectChoiceTest, ARegularPlayAsksToFindSinglesOrOneWholeMultiple) {
    // The entry next to unlock sets the amount, here 3 singles, and its 0 puts no limit on the
    // size of a multiple. The entry of the patchwork being played does not count.
    services.next = test::entry("goat", 3, 0);
    int singles_plays = 0, multiple_plays = 0;
    plays(200, [&] {
        ASSERT_EQ(services.mode, GameMode::REGULAR);
        auto names = list_names();
        EXPECT_EQ(group->find_objects_count, static_cast<int>(names.size()));
        // A set drops duplicates, so equal sizes mean that no name is asked twice.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        // A regular play is all singles or one multiple, so the first entry's count tells which
        // kind this is.
        if (group->objects_to_find[0].count == 1) {
            ++singles_plays;
            // Three singles are asked, but only APPLE, CAT and GOAT can be read.
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                      (std::set<std::string>{"APPLE", "CAT", "GOAT"}));
        } else {
            ++multiple_plays;
            ASSERT_EQ(names.size(), 1u);
            const auto& e = group->objects_to_find[0];
            // A multiple has one found flag for each instance, and all of them start unset.
            EXPECT_EQ(e.found_multi, std::vector<bool>(static_cast<std::size_t>(e.count), false));
            EXPECT_TRUE(e.name == "BALL" ? e.id == 1 && e.count == 3
                                         : e.name == "FROG" && e.id == 7 && e.count == 5);
        }
    });
    // Singles come with a chance of 5 in 7.
    EXPECT_GT(singles_plays, 110);
    // 5 in 7 of 200 plays is about 143 with singles and 57 with a multiple, so both bounds sit
    // well below what is expected.
    EXPECT_GT(multiple_plays, 30);
}

TEST_F(ObjectChoiceTest, FewerEligibleSinglesThanAskedGivesWhatThereIs) {
    // Eight singles are asked for where three can be read, so the choice must settle for three.
    // Plays that drew a multiple pass unchecked.
    services.next = test::entry("goat", 8, 4);
    plays(60, [&] {
        if (group->objects_to_find[0].count == 1) EXPECT_EQ(group->find_objects_count, 3);
    });
}

TEST_F(ObjectChoiceTest, TheNextEntryToUnlockSaysHowMuchAndGameCompleteTakesTheLastEntry) {
    struct Case {
        bool complete;
        int next_maximum;  // "goat", next to unlock
        int last_maximum;  // "last", the order's last entry
        bool frog_possible;
    };
    // FROG has 5 instances; the patchwork's own entry ("tiny", no limit) never decides.
    const Case cases[] = {{false, 0, 3, true}, {false, 4, 0, false}, {true, 0, 3, false}, {true, 4, 0, true}};
    // The cases pair a limit on one entry with no limit on the other, so reading the wrong entry
    // flips the outcome. A limit of 3 or 4 shuts out FROG with its 5 instances.
    for (const Case& c : cases) {
        services.complete = c.complete;
        services.next = test::entry("goat", 2, c.next_maximum);
        services.order->patchwork_unlock_order.back()->maximum_multiples = c.last_maximum;
        std::set<std::string> asked;
        // Names are gathered over 200 plays, since one play asks only a few; a name that may be
        // asked is then all but certain to turn up.
        plays(200, [&] {
            for (const auto& n : list_names()) asked.insert(n);
        });
        EXPECT_EQ(asked.count("FROG") == 1, c.frog_possible) << "complete " << c.complete;
        // BALL has 3 instances and stays possible under a limit of 3, so the limit is inclusive.
        EXPECT_EQ(asked.count("BALL"), 1u);
    }
}

TEST_F(ObjectChoiceTest, ASpeedPlayMixesNamesUntilTwentyInstancesOrNoneIsLeft) {
    // A countdown of 1 makes every play a speed play.
    services.countdown = 1;
    services.next = test::entry("goat", 3, 0);
    std::map<std::string, int> seen;
    plays(100, [&] {
        ASSERT_EQ(services.mode, GameMode::SPEED);
        auto names = list_names();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        // Every readable name holds 3 + 3 + 5 = 11 instances, fewer than 20: all are asked.
        EXPECT_EQ(names.size(), 5u);
        EXPECT_EQ(instances(), 11);
        // Each key joins a name with its place in the list. A fixed order would give just 5 keys,
        // while shuffling spreads over up to 25.
        for (std::size_t i = 0; i < names.size(); ++i) seen[names[i] + "@" + std::to_string(i)]++;
    });
    // Drawn in random order.
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(ObjectChoiceTest, ASpeedPlayStopsOnceTwentyInstancesAreListedWithTheLastPicksAll) {
    // A table of eighteen readable singles and a multiple of five.
    std::string t = "table 1\nSINGLES: list = [";
    std::string rows, en = "key,text\n";
    for (int i = 0; i < 18; ++i) {
        std::string n = std::string("S") + char('A' + i);
        t += (i ? ", \"" : "\"") + n + "\"";
        rows += "{\"n\": \"" + n + "\", \"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}], \"s\": \"s" +
                std::to_string(i) + "\"},\n";
        // Each name gets a text, because a name without a translation is not eligible.
        en += n + "," + n + "x\n";
    }
    // Five rows under one name are what makes ZM a multiple of five.
    for (int i = 0; i < 5; ++i)
        rows += "{\"n\": \"ZM\", \"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]},\n";
    en += "ZM,Multi\n";
    t += "]\nMULTIPLES: list = [\"ZM\"]\nSPRITE_SCALE_FACTOR: real = 1.0\nOBJECTS: list = [\n" + rows + "]\n";
    root.write("assets/patchworks/testexp/many_data", t);
    root.write("translations/objects/en.csv", en);
    // The translations are read again after the file is written, or the new names would have no
    // text.
    eng::Translations::instance().load(root.path());
    eng::Translations::instance().set_locale("en");
    services.countdown = 1;
    services.next = test::entry("goat", 3, 0);
    std::set<int> totals;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(group->new_patchwork(test::entry("many", 2, 0)));
        // Picking goes on while fewer than 20 instances are listed, so the list without its last
        // pick must be short of 20 and the full list must reach it. A multiple picked last is kept
        // whole, even past 20.
        int before_last = instances() - group->objects_to_find.back().count;
        EXPECT_LT(before_last, 20);
        EXPECT_GE(instances(), 20);
        totals.insert(instances());
    }
    // 20 singles are never there; 18 singles then the multiple gives 23, and so on.
    EXPECT_TRUE(totals.count(23));
    // A total of 20 comes from the multiple and 15 singles, in any order that has ZM among the
    // first 16 picks.
    EXPECT_TRUE(totals.count(20));
    // The rule's ceiling is 19 instances listed before a last pick of 5, which makes 24.
    EXPECT_LE(*totals.rbegin(), 24);
}

TEST_F(ObjectChoiceTest, AnEntryTheTablesCannotServeLeavesNoStaleList) {
    // arrange runs just before its case is played, and message is the last line the log must hold.
    // What one case writes stays in place for the cases after it, so their order matters.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string patchwork;
        std::string message;
    };
    const Case cases[] = {
        {"no table", [] {}, "missing", "***MAJOR ERROR - unable to load patchwork data for 'missing'"},
        {"broken table",
         [this] { root.write("assets/patchworks/testexp/broken_data", "table 1\nSINGLES = [\n"); }, "broken",
         "***MAJOR ERROR - unable to load patchwork data for 'broken'"},
        {"no translations",
         [this] {
             // Only the header is left, so the table still loads but none of its names can be
             // read.
             root.write("translations/objects/en.csv", "key,text\n");
             eng::Translations::instance().load(root.path());
             eng::Translations::instance().set_locale("en");
         },
         "tiny", "new_patchwork: 'tiny' has no object with a translation to ask"},
        {"nothing listed",
         [this] {
             // This table is well formed and merely empty, which must give a different message
             // from a table that cannot be loaded.
             root.write("assets/patchworks/testexp/empty_data",
                        "table 1\nSINGLES: list = []\nMULTIPLES: list = []\nSPRITE_SCALE_FACTOR: real = 1.0\n"
                        "OBJECTS: list = []\n");
         },
         "empty", "new_patchwork: 'empty' offers no single and no multiple to ask"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // A list from an earlier play is put in place first; otherwise an empty list afterwards
        // would prove nothing.
        set_list({"APPLE", "BALL"});
        eng::LogCapture log;
        EXPECT_FALSE(group->new_patchwork(test::entry(c.patchwork, 2, 0))) << c.what;
        EXPECT_TRUE(group->objects_to_find.empty()) << c.what;
        EXPECT_EQ(group->find_objects_count, 0) << c.what;
        ASSERT_FALSE(log.lines().empty()) << c.what;
        EXPECT_EQ(log.lines().back(), c.message);
        // At most where a table breaks, that it cannot be loaded, and this.
        EXPECT_LE(log.lines().size(), 3u) << c.what;
        // With nothing to find, everything counts as found.
        EXPECT_TRUE(group->are_all_objects_found());
        // The failed choice has no table to hit.
        if (c.patchwork == "missing" || c.patchwork == "broken") EXPECT_FALSE(group->load_patchwork_now());
    }
}

TEST_F(ObjectChoiceTest, APlayResetsItsValuesAndSetsTheCameraAndHint) {
    // Every value starts away from its reset state, so the checks below can tell a reset from a
    // value that was never touched.
    services.hints = services.mistakes = services.objects_found = 5;
    services.time_taken = services.hint_time = 9.0;
    services.win_puzzle = true;
    group->hint_showing = true;
    // The entry's size of 900x700 has to reach both the camera and the hint.
    ASSERT_TRUE(group->new_patchwork(test::entry("tiny", 2, 0, {900, 700})));
    EXPECT_EQ(services.hints, 0);
    EXPECT_EQ(services.mistakes, 0);
    EXPECT_EQ(services.objects_found, 0);
    EXPECT_EQ(services.time_taken, 0.0);
    EXPECT_EQ(services.hint_time, 0.0);
    EXPECT_FALSE(services.win_puzzle);
    EXPECT_FALSE(group->hint_showing);
    EXPECT_EQ(camera.patchwork_size, eng::Vec2(900, 700));
    EXPECT_DOUBLE_EQ(camera.sprite_scale_factor, 1.0);
    EXPECT_EQ(group->hint_node->patchwork_size, eng::Vec2(900, 700));
    // The second play of a patchwork works from the cache.
    ASSERT_TRUE(group->new_patchwork(test::entry("tiny", 2, 0)));
    // Two plays of the same patchwork have gone by, and the table was loaded only once.
    EXPECT_EQ(group->patchwork_data_cache().loads(), 1);
}

}  // namespace
