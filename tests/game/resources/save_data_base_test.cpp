/*
 * Exercises the save record through its whole life: setting it up for a list of expansions,
 * changing settings, writing it to text and reading it back, merging it with another copy, and
 * repairing values that are out of range. Per-expansion progress sits in a dictionary of shared
 * objects, while the current expansion decides which achievement and leaderboard tables are
 * loaded. Both merge and sanitize change the record in place and return whether anything changed,
 * so the tests check the return value along with the fields. The larger tests run tables of cases,
 * with new records for each case.
 */
#include "game/resources/save_data_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/record_json.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "game/services/resolution_monitor.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::AchievementSaveResource;
using game::SaveDataBase;
using game::SaveDataExpansion;
using Names = std::vector<std::string>;

// init() has to run before the record is used, since it makes the dictionary entries that the
// tests index into. With these names the current expansion starts as "zandrel".
std::shared_ptr<SaveDataBase> fresh(const Names& expansions = {"zandrel", "bormish"}) {
    auto record = std::make_shared<SaveDataBase>();
    record->init(expansions);
    return record;
}

// Makes a new object on each call, so the two sides of a merge do not share one by accident.
std::shared_ptr<AchievementSaveResource> achievement(int progress, bool reported) {
    auto a = std::make_shared<AchievementSaveResource>();
    a->progress = progress;
    a->reported_final = reported;
    return a;
}

struct SaveDataBaseTest : ::testing::Test {
    // Built before each test body and destroyed after it, so it outlives the records that the
    // bodies create.
    test::FrameEnvironment environment{{}};
};

TEST_F(SaveDataBaseTest, InitMakesAnEntryPerExpansionAndLoadsTheCurrentTables) {
    const struct {
        std::string argument;
        std::string current;
    } cases[] = {{"", "zandrel"}, {"bormish", "bormish"}};
    // An empty argument selects "zandrel", which stands first in the list; a name given explicitly
    // wins over that.
    for (const auto& c : cases) {
        auto record = std::make_shared<SaveDataBase>();
        record->init({"zandrel", "bormish"}, c.argument);
        ASSERT_EQ(record->dictionary_save_data_expansion.size(), 2u);
        EXPECT_EQ(record->dictionary_save_data_expansion["zandrel"]->id_expansion, "zandrel");
        EXPECT_EQ(record->dictionary_save_data_expansion["bormish"]->id_expansion, "bormish");
        EXPECT_EQ(record->current_expansion(), c.current);
        ASSERT_TRUE(record->current_achievements);
        ASSERT_NE(record->get_leaderboard_info("things_found"), nullptr);
        // Both expansions have a board under the same key, so the id shows which table was really
        // loaded.
        EXPECT_EQ(record->get_leaderboard_info("things_found")->game_center_id,
                  c.current == "zandrel" ? "gc.board.things" : "gcb.board.things");
        // The pointer must be the very object held in the dictionary, not a copy, so that changes
        // made through it reach the save.
        EXPECT_EQ(record->get_expansion(), record->dictionary_save_data_expansion[c.current].get());
    }
}

TEST_F(SaveDataBaseTest, AnExpansionWithoutTablesLeavesThemEmptyAndIsLogged) {
    eng::LogCapture log;
    auto record = fresh({"zandrel"});
    // "zandrel" was loaded before this, so the checks below also prove that its tables do not
    // linger after the switch. Lookups then give null instead of entries from the earlier
    // expansion.
    record->set_current_expansion("elsewhere");
    EXPECT_FALSE(record->current_achievements);
    EXPECT_EQ(record->get_achievement_info("final_puzzle"), nullptr);
    EXPECT_EQ(record->get_expansion(), nullptr);
    EXPECT_TRUE(log.contains("dictionary_save_data_expansion: expansion not found elsewhere"));
}

TEST_F(SaveDataBaseTest, SettersHaveTheirEffectsOnEveryWrite) {
    auto record = fresh();
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // The record is never handed this monitor, yet set_large_text has to make it announce a new
    // layout.
    auto* monitor = tree.root()->add<game::ResolutionMonitor>();
    int layouts = 0;
    monitor->resolution_changed.connect([&] { ++layouts; });
    std::vector<bool> contrast, motion;
    record->high_contrast_text_changed.connect([&](bool v) { contrast.push_back(v); });
    record->reduced_motion_changed.connect([&](bool v) { motion.push_back(v); });

    // Signals go out on every write, even when the value stays the same: two writes of true give
    // two entries in contrast.
    record->set_high_contrast_text(true);
    record->set_high_contrast_text(true);
    record->set_reduced_motion(false);
    // Large text is off by default, so neither write changes anything, and still each one causes a
    // layout. The count of 2 also shows that the contrast and motion writes above cause none.
    record->set_large_text(false);
    record->set_large_text(false);
    EXPECT_EQ(contrast, (std::vector<bool>{true, true}));
    EXPECT_EQ(motion, (std::vector<bool>{false}));
    EXPECT_EQ(layouts, 2);

    const struct {
        std::string code, stored;
    } languages[] = {{"en", ""}, {"de", "de"}, {"pt_BR", "pt_BR"}, {"", ""}};
    // The cases run on one record, so each code replaces the one before. "en" is kept as an empty
    // string, as is an explicit empty code, while "pt_BR" keeps its region.
    for (const auto& l : languages) {
        record->set_language_code(l.code);
        EXPECT_EQ(record->language_code(), l.stored) << l.code;
    }
}

TEST_F(SaveDataBaseTest, ReadingTextRunsTheSetters) {
    auto record = fresh();
    record->set_current_expansion("bormish");
    record->set_high_contrast_text(true);
    record->set_language_code("en");  // becomes ""
    std::string text = eng::RecordJson::to_text(*record);
    // A save written when the device spoke German, read on a device that speaks English.
    auto at = text.find("\"language_code\": \"\"");
    // If the text was not found, replace() would get npos as its position and throw, so the test
    // ends here first.
    ASSERT_NE(at, std::string::npos);
    // 19 is the length of the text being replaced: 15 for the quoted key, 2 for the colon and
    // space, and 2 for the empty quotes.
    text.replace(at, 19, "\"language_code\": \"en\"");

    // from_text gives a general record, so the cast also checks that the type named in the text
    // led to the right class.
    auto copy = std::dynamic_pointer_cast<SaveDataBase>(eng::RecordJson::from_text(text, "test"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->current_expansion(), "bormish");
    // Finding the entry proves that reading went through set_current_expansion, which loads the
    // tables. Filling in the name alone would leave them on another expansion or empty.
    ASSERT_NE(copy->get_achievement_info("final_puzzle"), nullptr);
    EXPECT_EQ(copy->get_achievement_info("final_puzzle")->game_center_id, "gcb.final");
    EXPECT_TRUE(copy->high_contrast_text());
    EXPECT_EQ(copy->language_code(), "");
}

// Each field has its own rule. Play time is taken over only when theirs is more than 120 ahead:
// from 100, a value of 220 is ignored and 221 is taken. The tutorial countdown takes the smaller
// value, replays and hardest puzzle the larger, and settings stay as they are.
TEST_F(SaveDataBaseTest, MergeTakesProgressFieldByField) {
    const struct {
        const char* what;
        std::function<void(SaveDataBase&, SaveDataBase&)> set;  // mine, theirs
        // Gets the record as const, which is why the cases look up dictionary entries with at();
        // operator[] could insert one and does not compile here.
        std::function<bool(const SaveDataBase&)> expect;
        // The expected result of merge(): true when mine was altered, not merely when the two
        // sides differ.
        bool changed;
    } cases[] = {
        {"time 100 vs 200", [](auto& m, auto& t) { m.total_time_played = 100, t.total_time_played = 200; },
         [](auto& m) { return m.total_time_played == 100; }, false},
        {"time 100 vs 220", [](auto& m, auto& t) { m.total_time_played = 100, t.total_time_played = 220; },
         [](auto& m) { return m.total_time_played == 100; }, false},
        {"time 100 vs 221", [](auto& m, auto& t) { m.total_time_played = 100, t.total_time_played = 221; },
         [](auto& m) { return m.total_time_played == 221; }, true},
        {"time never goes back", [](auto& m, auto& t) { m.total_time_played = 900, t.total_time_played = 0; },
         [](auto& m) { return m.total_time_played == 900; }, false},
        {"countdown 2 vs 3", [](auto& m, auto& t) { m.tutorial_countdown = 2, t.tutorial_countdown = 3; },
         [](auto& m) { return m.tutorial_countdown == 2; }, false},
        {"countdown 3 vs 0", [](auto& m, auto& t) { m.tutorial_countdown = 3, t.tutorial_countdown = 0; },
         [](auto& m) { return m.tutorial_countdown == 0; }, true},
        {"replays", [](auto& m, auto& t) { m.puzzles_replayed = 2, t.puzzles_replayed = 5; },
         [](auto& m) { return m.puzzles_replayed == 5; }, true},
        {"fewer replays", [](auto& m, auto& t) { m.puzzles_replayed = 5, t.puzzles_replayed = 2; },
         [](auto& m) { return m.puzzles_replayed == 5; }, false},
        {"hardest", [](auto& m, auto& t) { m.hardest_puzzle_completed = 2, t.hardest_puzzle_completed = 4; },
         [](auto& m) { return m.hardest_puzzle_completed == 4; }, true},
        {"settings never",
         [](auto& m, auto& t) {
             // Every value here differs from the default that mine still has, so a setting that
             // leaked through the merge would show up in the check.
             t.music = false, t.sfx = false, t.no_time_limits = true, t.fast_hints = true;
             t.set_reduced_motion(true), t.set_high_contrast_text(true), t.set_large_text(true);
             t.set_language_code("fr"), t.set_current_expansion("bormish");
         },
         [](auto& m) {
             return m.music && m.sfx && !m.no_time_limits && !m.fast_hints && !m.reduced_motion() &&
                    !m.high_contrast_text() && !m.large_text() && m.language_code().empty() &&
                    m.current_expansion() == "zandrel";
         },
         false},
        {"pieces", [](auto& m, auto& t) { t.dictionary_save_data_expansion["zandrel"]->puzzle_pieces = 7; },
         [](auto& m) { return m.dictionary_save_data_expansion.at("zandrel")->puzzle_pieces == 7; }, true},
        {"unlocks",
         [](auto& m, auto& t) {
             // My order is kept and their new names follow in their order: a, b, d stay in place,
             // then c and e are added. The shared "b" is not added again, though it stands
             // elsewhere in their list.
             m.dictionary_save_data_expansion["zandrel"]->patchworks_unlocked = {"a", "b", "d"};
             t.dictionary_save_data_expansion["zandrel"]->patchworks_unlocked = {"a", "c", "b", "e"};
         },
         [](auto& m) {
             return m.dictionary_save_data_expansion.at("zandrel")->patchworks_unlocked ==
                    Names{"a", "b", "d", "c", "e"};
         },
         true},
        {"achievement larger progress and flag",
         [](auto& m, auto& t) {
             // Progress and flag are merged separately: 5 comes from mine and the flag from
             // theirs, so the result matches neither side. The flag alone makes merge() return
             // true.
             m.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["x"] = achievement(5, false);
             t.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["x"] = achievement(3, true);
         },
         [](auto& m) {
             auto& a = *m.dictionary_save_data_expansion.at("zandrel")->achievement_save_dict.at("x");
             return a.progress == 5 && a.reported_final;
         },
         true},
        {"achievement equal",
         [](auto& m, auto& t) {
             // Equal entries must not count as a change.
             m.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["x"] = achievement(5, true);
             t.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["x"] = achievement(5, true);
         },
         [](auto& m) {
             return m.dictionary_save_data_expansion.at("zandrel")->achievement_save_dict.at("x")->progress ==
                    5;
         },
         false},
        {"achievement only theirs",
         [](auto& m, auto& t) {
             // Mine has no "y" at all, so the merge has to create the entry before there is
             // anything to compare.
             t.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["y"] = achievement(2, false);
         },
         [](auto& m) {
             return m.dictionary_save_data_expansion.at("zandrel")->achievement_save_dict.at("y")->progress ==
                    2;
         },
         true},
        {"version mismatch", [](auto& m, auto& t) { t.data_version = "2", t.puzzles_replayed = 9; },
         [](auto& m) { return m.puzzles_replayed == 0; }, false},
    };
    for (const auto& c : cases) {
        auto mine = fresh();
        auto theirs = fresh();
        c.set(*mine, *theirs);
        // Capturing begins after the case is set up, so the log holds just what happens from the
        // merge onwards.
        eng::LogCapture log;
        EXPECT_EQ(mine->merge(*theirs), c.changed) << c.what;
        EXPECT_TRUE(c.expect(*mine)) << c.what;
        // The case is picked out by its label, so a new wording has to be made in both places. A
        // mismatch refuses the whole merge: their 9 replays are not taken and the result is false.
        if (std::string(c.what) == "version mismatch") {
            EXPECT_TRUE(log.contains("Cannot merge: data version mismatch 3!=2"));
        }
    }
}

TEST_F(SaveDataBaseTest, MergeCopiesAnUnknownExpansionInWhole) {
    auto mine = fresh({"zandrel"});
    auto theirs = fresh({"zandrel", "bormish"});
    auto& incoming = *theirs->dictionary_save_data_expansion["bormish"];
    incoming.patchworks_unlocked = {"p"};
    incoming.achievement_save_dict["final_puzzle"] = achievement(1, true);
    // "bormish" is absent from mine, so there is nothing to merge field by field and the entry is
    // taken over entire.
    EXPECT_TRUE(mine->merge(*theirs));
    ASSERT_EQ(mine->dictionary_save_data_expansion.count("bormish"), 1u);
    auto& copied = *mine->dictionary_save_data_expansion["bormish"];
    // Sharing the object would let later changes to one save show up in the other.
    EXPECT_NE(&copied, &incoming);
    EXPECT_EQ(copied.patchworks_unlocked, Names{"p"});
    EXPECT_FALSE(mine->merge(*theirs));  // nothing new the second time
    // Has to come after the second merge. Before it, the progress of 50 would be larger than 1, so
    // that merge would take it and return true.
    incoming.achievement_save_dict["final_puzzle"]->progress = 50;
    EXPECT_EQ(copied.achievement_save_dict["final_puzzle"]->progress, 1);  // a deep copy
}

TEST_F(SaveDataBaseTest, DerivedUnlockListsFollowTheOrder) {
    auto order = std::make_shared<game::PatchworkUnlockOrderResource>();
    // What counts here is whether a cost is zero: free entries are unlocked without being earned,
    // while entries with a cost become puzzles once unlocked.
    for (auto [name, cost] :
         std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 0}, {"c", 3}, {"final", 9}}) {
        auto entry = std::make_shared<game::PatchworkUnlockInfoResource>();
        entry->patchwork_name = name;
        entry->puzzle_pieces = cost;
        order->patchwork_unlock_order.push_back(entry);
    }
    SaveDataExpansion progress;
    // Sets the id that the log message at the end of the test names.
    progress.init_expansion("zandrel");
    // The steps build on each other in a single progress object. The first adds nothing and still
    // unlocks "a" and "b", as they are free. The last adds a name that the order does not know: it
    // stays unlocked but does not become a puzzle.
    const struct {
        Names added, unlocked, puzzles;
    } steps[] = {
        {{}, {"a", "b"}, {}},
        {{"c"}, {"a", "b", "c"}, {"c"}},
        {{"final"}, {"a", "b", "c", "final"}, {"c", "final"}},
        {{"stray"}, {"a", "b", "c", "final", "stray"}, {"c", "final"}},
    };
    for (const auto& s : steps) {
        // Names are pushed straight into the list, so the derived puzzle list is out of date until
        // patchworks_unlocked_modified runs.
        for (const auto& name : s.added) progress.patchworks_unlocked.push_back(name);
        progress.patchworks_unlocked_modified(order.get());
        EXPECT_EQ(progress.patchworks_unlocked, s.unlocked);
        EXPECT_EQ(progress.puzzles_unlocked, s.puzzles);
    }
    eng::LogCapture log;
    // Without an order the puzzles cannot be worked out again, so the earlier list is left alone
    // instead of being emptied.
    progress.patchworks_unlocked_modified(nullptr);
    EXPECT_EQ(progress.puzzles_unlocked, (Names{"c", "final"}));
    EXPECT_TRUE(log.contains("no unlock order for expansion 'zandrel'"));
}

// Numbers are clamped to the nearest limit: a countdown of 9 becomes 4 and -1 becomes 0, 100
// pieces become 99. A play time that is negative, infinite or not a number goes back to 0.
TEST_F(SaveDataBaseTest, SanitizeBringsLoadedValuesIntoRange) {
    // Infinity passes a plain test for negative values, and NaN compares false with every number,
    // so both need cases of their own.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::function<void(SaveDataBase&)> set;
        std::function<bool(const SaveDataBase&)> expect;
        // Part of the message that reports the repair, usually with the old value. The NaN case
        // looks for the field name alone, as the printed form of NaN differs between C libraries.
        const char* logged;
    } cases[] = {
        {"negative time", [](auto& r) { r.total_time_played = -5; },
         [](auto& r) { return r.total_time_played == 0; }, "total_time_played is -5"},
        {"infinite time", [&](auto& r) { r.total_time_played = inf; },
         [](auto& r) { return r.total_time_played == 0; }, "total_time_played is inf"},
        {"nan time", [](auto& r) { r.total_time_played = std::nan(""); },
         [](auto& r) { return r.total_time_played == 0; }, "total_time_played"},
        {"countdown above", [](auto& r) { r.tutorial_countdown = 9; },
         [](auto& r) { return r.tutorial_countdown == 4; }, "tutorial_countdown is 9"},
        {"countdown below", [](auto& r) { r.tutorial_countdown = -1; },
         [](auto& r) { return r.tutorial_countdown == 0; }, "tutorial_countdown is -1"},
        {"hardest", [](auto& r) { r.hardest_puzzle_completed = 0; },
         [](auto& r) { return r.hardest_puzzle_completed == 1; }, "hardest_puzzle_completed is 0"},
        {"pieces above", [](auto& r) { r.dictionary_save_data_expansion["zandrel"]->puzzle_pieces = 100; },
         [](auto& r) { return r.dictionary_save_data_expansion.at("zandrel")->puzzle_pieces == 99; },
         "puzzle_pieces of 'zandrel' is 100"},
        {"pieces below", [](auto& r) { r.dictionary_save_data_expansion["zandrel"]->puzzle_pieces = -3; },
         [](auto& r) { return r.dictionary_save_data_expansion.at("zandrel")->puzzle_pieces == 0; },
         "puzzle_pieces of 'zandrel' is -3"},
        {"negative progress",
         [](auto& r) {
             r.dictionary_save_data_expansion["zandrel"]->achievement_save_dict["x"] = achievement(-2, false);
         },
         [](auto& r) {
             return r.dictionary_save_data_expansion.at("zandrel")->achievement_save_dict.at("x")->progress ==
                    0;
         },
         "progress of achievement x in 'zandrel' is -2"},
        {"name twice",
         [](auto& r) {
             // The first "a" is kept and the later one dropped, so the order of unlocking
             // survives.
             r.dictionary_save_data_expansion["zandrel"]->patchworks_unlocked = {"a", "b", "a"};
         },
         [](auto& r) {
             return r.dictionary_save_data_expansion.at("zandrel")->patchworks_unlocked == Names{"a", "b"};
         },
         "names a patchwork twice"},
    };
    for (const auto& c : cases) {
        auto record = fresh();
        c.set(*record);
        eng::LogCapture log;
        EXPECT_TRUE(record->sanitize("save")) << c.what;
        EXPECT_TRUE(c.expect(*record)) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
    // A record straight from init() is already within range, so sanitize must report no change.
    auto untouched = fresh();
    EXPECT_FALSE(untouched->sanitize("save"));
}

}  // namespace
