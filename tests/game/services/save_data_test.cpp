/*
 * Starts the save service on prepared user folders and checks what it loads, repairs, writes and
 * sends to the cloud. A test first sets up the folder, the arguments and a recording platform,
 * because building a RunningFrame already loads the save; destroying the frame writes it again. In
 * between, the tests step the frame's tree to pass time, or call the service directly to merge a
 * cloud copy or unlock a patchwork. Results are read from three places: the record in memory, the
 * file on disk, and the calls and log lines recorded on the way.
 */
#include "game/services/save_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/clock.h"
#include "engine/core/notification.h"
#include "engine/data/record_json.h"
#include "engine/data/user_data.h"
#include "game/resources/window_settings.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::SaveData;
using game::SaveDataBase;
using Names = std::vector<std::string>;

// The text of a save holding `pieces` pieces in zandrel, changed by `edit` before it is written.
std::string save_text(int pieces, const std::function<void(SaveDataBase&)>& edit = {}) {
    // The edit runs last, after zandrel and its pieces are set, so it can override anything, even
    // remove the zandrel entry.
    SaveDataBase record;
    record.init({"zandrel"});
    record.dictionary_save_data_expansion["zandrel"]->puzzle_pieces = pieces;
    if (edit) edit(record);
    return eng::RecordJson::to_text(record);
}

// The environment is built before the test body and destroyed after it, so a frame made in the
// body still has its user folder when it writes its last save.
struct SaveDataTest : ::testing::Test {
    test::FrameEnvironment environment{{"zandrel", "pc"}};
    const std::string key = "user://zandrel_v3";

    void write_save(const std::string& text) { environment.user.write("zandrel_v3", text); }
    bool exists(const std::string& name) { return std::filesystem::exists(environment.user / name); }
};

// The order of choice is the local file, then the cloud copy, then a fresh save; a candidate that
// fails the checks is passed over. The piece counts tell which source won.
TEST_F(SaveDataTest, LoadFallsBackToTheCloudCopyOrAFreshSave) {
    const std::string garbage = "{ not json";
    // The unusable local saves hold 5 pieces, a count that no case expects, so one accepted by
    // mistake would show at once.
    const std::string version2 = save_text(5, [](auto& r) { r.data_version = "2"; });
    // The map is not empty here but lacks the build's own expansion. That is a separate check from
    // the empty map below, with its own message.
    const std::string no_entry = save_text(5, [](auto& r) {
        r.dictionary_save_data_expansion.clear();
        r.dictionary_save_data_expansion["bormish"] = std::make_shared<game::SaveDataExpansion>();
    });
    const std::string empty_map = save_text(5, [](auto& r) { r.dictionary_save_data_expansion.clear(); });
    // A well-formed record of another type: it gets past the JSON parser and must be refused for
    // its type.
    const std::string other_type = eng::RecordJson::to_text(game::WindowSettings{});
    const std::string cloud_copy = save_text(7);
    const std::string bad_cloud = save_text(7, [](auto& r) { r.data_version = "2"; });

    const struct {
        const char* what;
        // No value means that no file is written, which is not the same as a file with unreadable
        // text: only the latter leaves a rejected copy.
        std::optional<std::string> local;
        bool cloud_available;
        // Empty means that the key is not put into the store at all.
        std::string cloud;
        int pieces;  // of the save in use: 3 local, 7 cloud, 0 fresh
        const char* logged;
        bool rejected_kept;
    } cases[] = {
        {"no file, no cloud store", std::nullopt, false, "", 0, nullptr, false},
        {"no file, cloud copy", std::nullopt, true, cloud_copy, 7, nullptr, false},
        {"no file, empty cloud", std::nullopt, true, "", 0, nullptr, false},
        {"no file, cloud copy fails the checks", std::nullopt, true, bad_cloud, 0,
         "***Unable to Load - Data Version is not 3", false},
        {"usable file, cloud ignored", save_text(3), true, cloud_copy, 3, nullptr, false},
        {"unreadable file, cloud copy", garbage, true, cloud_copy, 7,
         "Loaded resource is not SaveDataBase type", true},
        {"unreadable file, no cloud", garbage, false, "", 0, "Loaded resource is not SaveDataBase type",
         true},
        {"another record type", other_type, false, "", 0, "Loaded resource is not SaveDataBase type", true},
        {"version 2, cloud copy", version2, true, cloud_copy, 7, "***Unable to Load - Data Version is not 3",
         true},
        {"version 2, no cloud", version2, false, "", 0, "***Unable to Load - Data Version is not 3", true},
        {"expansion missing", no_entry, false, "", 0,
         "***Unable to Load - dictionary_save_data_expansion[zandrel] is missing", true},
        {"empty map", empty_map, false, "", 0,
         "***Unable to Load - dictionary_save_data_expansion is empty or missing", true},
    };
    for (const auto& c : cases) {
        // Each case has its own folder, so a save or a rejected copy from one case cannot be taken
        // for the result of the next.
        test::FrameEnvironment env{{"zandrel", "pc"}};
        if (c.local) env.user.write("zandrel_v3", *c.local);
        auto platform = std::make_shared<test::RecordingPlatform>(c.cloud_available);
        if (!c.cloud.empty()) platform->cloud[key] = c.cloud;
        eng::LogCapture log;
        test::RunningFrame frame(platform);

        ASSERT_TRUE(frame.save->data) << c.what;
        EXPECT_EQ(frame.progress().puzzle_pieces, c.pieces) << c.what;
        // None of the texts above sets the unlocked list, so a and b must be there after start-up
        // whichever source was used.
        EXPECT_EQ(frame.progress().patchworks_unlocked, (Names{"a", "b"})) << c.what;
        EXPECT_EQ(frame.save->data->current_expansion(), "zandrel") << c.what;
        if (c.logged) EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_FALSE(log.contains("***Unable to initialise save data.")) << c.what;
        // Start-up only ever writes locally.
        EXPECT_EQ(std::count(platform->calls.begin(), platform->calls.end(), "cloud.set(" + key + ")"), 0)
            << c.what;

        // The file on disk is the save in use.
        auto on_disk = std::dynamic_pointer_cast<SaveDataBase>(
            eng::RecordJson::from_text(env.user.read("zandrel_v3"), "disk"));
        // An assertion that ends the test, since the next line goes through the pointer.
        ASSERT_TRUE(on_disk) << c.what;
        EXPECT_EQ(on_disk->dictionary_save_data_expansion["zandrel"]->puzzle_pieces, c.pieces) << c.what;
        EXPECT_EQ(std::filesystem::exists(env.user / "zandrel_v3.rejected"), c.rejected_kept) << c.what;
        // The rejected copy must be the local text unchanged. The local value can be read here
        // because the rows that expect a rejected copy all supply a file.
        if (c.rejected_kept) EXPECT_EQ(env.user.read("zandrel_v3.rejected"), *c.local) << c.what;
    }
}

// The three runs share one user folder. Each start finds broken text, moves it aside and saves a
// fresh record, which the next run overwrites with new broken text. The oldest copy keeps the
// plain name and later ones take .1 and .2, so no copy replaces another.
TEST_F(SaveDataTest, RepeatedRejectionsAreAllKept) {
    for (int run = 0; run < 3; ++run) {
        write_save("broken " + std::to_string(run));
        eng::LogCapture log;
        test::RunningFrame frame;
    }
    EXPECT_EQ(environment.user.read("zandrel_v3.rejected"), "broken 0");
    EXPECT_EQ(environment.user.read("zandrel_v3.rejected.1"), "broken 1");
    EXPECT_EQ(environment.user.read("zandrel_v3.rejected.2"), "broken 2");
}

// Values out of range are brought to the nearest limit instead of costing the save: 120 pieces
// become 99 and a countdown of 12 becomes 4. The current expansion falls back to zandrel, as this
// build does not carry bormish, and the entry's wrong id is replaced by its key in the map.
TEST_F(SaveDataTest, AStoredRecordIsRepairedWhereItCanBe) {
    write_save(save_text(120, [](auto& r) {
        r.set_current_expansion("bormish");
        r.dictionary_save_data_expansion["zandrel"]->id_expansion = "wrong";
        r.tutorial_countdown = 12;
    }));
    eng::LogCapture log;
    test::RunningFrame frame;
    EXPECT_EQ(frame.save->data->current_expansion(), "zandrel");
    EXPECT_EQ(frame.progress().id_expansion, "zandrel");
    EXPECT_EQ(frame.progress().puzzle_pieces, 99);
    EXPECT_EQ(frame.save->data->tutorial_countdown, 4);
    EXPECT_TRUE(log.contains("names itself 'wrong'; taking the key"));
}

TEST_F(SaveDataTest, AFreshSaveThatCannotBeWrittenStaysInMemoryWithoutRetrying) {
    // The user-data folder lies below a plain file, so nothing can be made there.
    environment.user.write("blocker", "x");
    // The root has to be moved before the frame is built, as the first write happens during
    // start-up.
    eng::UserData::set_root(environment.user / "blocker" / "data");
    eng::LogCapture log;
    test::RunningFrame frame;
    ASSERT_TRUE(frame.save->data);
    // A count of exactly one shows that the failed write was not tried again. The frame is still
    // alive here, so its save on exit is not part of the counts.
    EXPECT_EQ(log.count("***Unable to initialise save data."), 1);
    EXPECT_EQ(log.count("Save failed to zandrel_v3"), 1);
    // The post-load set-up ran, so a play can still be drawn.
    EXPECT_EQ(frame.progress().patchworks_unlocked, (Names{"a", "b"}));
}

TEST_F(SaveDataTest, CaptureRunsStartFromAFreshTemporarySave) {
    // An older capture save with 9 pieces. The run must end up with 0, which proves that this file
    // was replaced and not loaded.
    environment.user.write("temp/trailer-save", save_text(9));
    write_save(save_text(3));
    // Has to be set before the frame is built, because the argument decides which save file
    // start-up uses.
    eng::Os::set_user_args({"--trailer"});
    test::RunningFrame frame;
    EXPECT_EQ(frame.save->save_file_path, "temp/trailer-save");
    EXPECT_EQ(frame.progress().puzzle_pieces, 0);
    EXPECT_TRUE(frame.save->data->high_contrast_text());
    EXPECT_FALSE(frame.save->data->music);
    // The two capture values reach the file only with the next save.
    auto on_disk = std::dynamic_pointer_cast<SaveDataBase>(
        eng::RecordJson::from_text(environment.user.read("temp/trailer-save"), "disk"));
    ASSERT_TRUE(on_disk);
    // Music is already off in memory but still on in the file, so the capture value was set after
    // the fresh save was written.
    EXPECT_TRUE(on_disk->music);
    // The player's own save must come through a capture run unchanged.
    EXPECT_EQ(environment.user.read("zandrel_v3"), save_text(3));
}

// An expansion feature names the file, and universal is used when the build has none. With both
// expansions present, bormish wins although zandrel is listed first.
TEST_F(SaveDataTest, SaveFileFollowsTheBuildsExpansions) {
    const struct {
        std::vector<std::string> features;
        const char* file;
    } cases[] = {{{"zandrel"}, "zandrel_v3"},
                 {{"bormish"}, "bormish_v3"},
                 {{"pc"}, "universal_v3"},
                 {{"zandrel", "bormish"}, "bormish_v3"}};
    for (const auto& c : cases) {
        test::FrameEnvironment env{c.features};
        eng::LogCapture log;
        test::RunningFrame frame;
        EXPECT_EQ(frame.save->save_file_path, c.file);
        EXPECT_TRUE(std::filesystem::exists(env.user / c.file)) << c.file;
    }
}

TEST_F(SaveDataTest, FocusLossSavesAtMostEveryFiveSeconds) {
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    test::RunningFrame frame(platform);
    platform->calls.clear();
    // Takes a point on the tree's clock, not a length of time: it runs the tree for the remainder
    // and then sends the notification. The times passed in must therefore rise.
    auto focus_lost_at = [&](double seconds) {
        frame.tree->run_for(seconds - frame.tree->time());
        frame.tree->propagate_notification(eng::NOTIFICATION_APPLICATION_FOCUS_OUT);
    };
    // Counts pushes to the cloud, which stand for the saves made on focus loss.
    auto pushes = [&] {
        return std::count(platform->calls.begin(), platform->calls.end(), "cloud.synchronize");
    };
    // The first five seconds count from the start, so 4.0 is too early and 6.0 saves. After that
    // they count from the last save: 9.0 is only 3 seconds later and is skipped, 11.5 is 5.5
    // seconds later and saves.
    focus_lost_at(4.0);
    EXPECT_EQ(pushes(), 0);
    focus_lost_at(6.0);
    EXPECT_EQ(pushes(), 1);
    EXPECT_EQ(platform->cloud[key], environment.user.read("zandrel_v3"));
    focus_lost_at(9.0);
    EXPECT_EQ(pushes(), 1);
    focus_lost_at(11.5);
    EXPECT_EQ(pushes(), 2);
}

TEST_F(SaveDataTest, TimePlayedIsReportedEverySixtySecondsOfUnpausedFrames) {
    test::RunningFrame frame;
    auto progress = [&] { return frame.save->get_achievement_progress("time_played"); };
    // Stops just short of the 60-second report, so the progress must still be 0.
    frame.tree->run_for(59.9, 0.1);
    EXPECT_EQ(progress(), 0);
    frame.tree->set_paused(true);
    frame.tree->run_for(30.0, 0.1);
    // The 30 paused seconds added nothing. The comparison allows a small error because the time is
    // a sum of many 0.1-second frames.
    EXPECT_NEAR(frame.save->data->total_time_played, 59.9, 1e-6);
    frame.tree->set_paused(false);
    // One frame of 0.25 takes the total from 59.9 to 60.15, past the limit, and the report gives
    // 60.
    frame.tree->run_for(0.25, 0.25);
    EXPECT_EQ(progress(), 60);
    // The interval restarts from zero; the 0.15 seconds beyond the limit are not carried over.
    EXPECT_EQ(frame.save->time_played_report_interval, 0.0);
}

TEST_F(SaveDataTest, ExitWritesAndPushesTheSave) {
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    {
        // No save is asked for in this block. The 5 pieces can reach the file and the cloud only
        // through the frame's destruction at its end, while the platform lives on outside for the
        // checks.
        test::RunningFrame frame(platform);
        frame.progress().puzzle_pieces = 5;
    }
    EXPECT_EQ(platform->calls.back(), "cloud.synchronize");
    auto on_disk = std::dynamic_pointer_cast<SaveDataBase>(
        eng::RecordJson::from_text(environment.user.read("zandrel_v3"), "disk"));
    ASSERT_TRUE(on_disk);
    EXPECT_EQ(on_disk->dictionary_save_data_expansion["zandrel"]->puzzle_pieces, 5);
    EXPECT_EQ(platform->cloud[key], environment.user.read("zandrel_v3"));
}

// All cases run on one frame, so the pieces carry over from row to row: 0 while changes are
// refused, 8 after the unknown-field copy, 99 after the copy with 500.
TEST_F(SaveDataTest, CloudChangesMergeOnlyTheirOwnKeyAndRealChanges) {
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    test::RunningFrame frame(platform);
    frame.tree->step();  // start-up finishes
    // Taken at start-up with 0 pieces. When the last row offers it, the game holds 99, so merging
    // it must neither lower the count nor trigger a refresh.
    const std::string own = environment.user.read("zandrel_v3");

    std::string unknown_field = save_text(8);
    // Put in right after the opening brace, which keeps the text valid JSON whatever fields
    // follow.
    unknown_field.insert(unknown_field.find('{') + 1, "\"cheat\": true,");
    const struct {
        const char* what;
        std::vector<std::string> keys;
        std::string cloud;
        int pieces;
        bool refreshed;
        const char* logged;
    } cases[] = {
        {"other keys", {"user://else"}, save_text(8), 0, false, nullptr},
        {"empty text", {key}, "", 0, false, "_on_keyvaluestore_change: cloud string is empty"},
        {"not a save",
         {key},
         eng::RecordJson::to_text(game::WindowSettings{}),
         0,
         false,
         "is not allowed here"},
        {"other version",
         {key},
         save_text(8, [](auto& r) { r.data_version = "2"; }),
         0,
         false,
         "_on_keyvaluestore_change: cloud data_version is not 3, got: 2"},
        {"over the size limit",
         {key},
         std::string(SaveData::MAX_SAVE_BYTES + 1, ' '),
         0,
         false,
         "over the limit"},
        // A newer version's field costs only that field.
        {"unknown field",
         {key},
         unknown_field,
         8,
         true,
         "field cheat: unknown to a SaveDataBase record; skipped"},
        {"pieces out of range", {key}, save_text(500), 99, true, "puzzle_pieces of 'zandrel' is 500"},
        {"equal copy", {key}, own, 99, false, nullptr},
    };
    for (const auto& c : cases) {
        // The copy is stored under the save's own key even in the first row, so there only the
        // list of changed keys keeps it from being merged.
        platform->cloud[key] = c.cloud;
        frame.calls.clear();
        eng::LogCapture log;
        frame.save->_on_keyvaluestore_change(c.keys, 0);
        EXPECT_EQ(frame.progress().puzzle_pieces, c.pieces) << c.what;
        // The flash is the first call of a refresh, so it serves as the sign that one took place.
        bool refreshed = std::count(frame.calls.begin(), frame.calls.end(), "FlashScreen.flash") > 0;
        EXPECT_EQ(refreshed, c.refreshed) << c.what;
        if (c.logged) EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
}

TEST_F(SaveDataTest, AMergedChangeRebuildsSavesLocallyAndRefreshes) {
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    test::RunningFrame frame(platform);
    frame.tree->step();
    frame.calls.clear();
    // Drops the calls made during start-up, so that the later check for no platform calls covers
    // the merge alone.
    platform->calls.clear();
    platform->cloud[key] = save_text(2, [](auto& r) {
        r.dictionary_save_data_expansion["zandrel"]->patchworks_unlocked = {"a", "b", "c"};
    });
    // The save's own key comes second, which shows that the whole list is searched and not just
    // its first entry.
    frame.save->_on_keyvaluestore_change({"user://else", key}, 1);
    // The unlocked patchworks are now a, b and c, but the rebuilt puzzle list holds only c: a and
    // b do not count as unlocked puzzles.
    EXPECT_EQ(frame.progress().puzzles_unlocked, (Names{"c"}));
    EXPECT_EQ(frame.calls,
              (test::Calls{"FlashScreen.flash", "GroupPuzzleCount.update_puzzle_count",
                           "GroupTitle.update_button_play_text", "GroupAchievements.update_achievements"}));
    EXPECT_TRUE(platform->calls.empty());  // written locally only
    EXPECT_NE(environment.user.read("zandrel_v3").find("\"c\""), std::string::npos);
}

TEST_F(SaveDataTest, AMergedExpansionTheBuildDoesNotCarryIsKeptButNeverRebuilt) {
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    test::RunningFrame frame(platform);
    frame.tree->step();
    // The cloud copy carries a second expansion that this build lacks. Its entry must survive the
    // merge, so that progress made in another build is not lost, though there is no unlock order
    // to rebuild it from.
    platform->cloud[key] = save_text(1, [](auto& r) {
        auto other = std::make_shared<game::SaveDataExpansion>();
        other->init_expansion("bormish");
        other->patchworks_unlocked = {"p"};
        r.dictionary_save_data_expansion["bormish"] = other;
    });
    eng::LogCapture log;
    frame.save->_on_keyvaluestore_change({key}, 0);
    ASSERT_EQ(frame.save->data->dictionary_save_data_expansion.count("bormish"), 1u);
    EXPECT_TRUE(log.contains("no unlock order for expansion 'bormish'"));
    // The piece for zandrel shows that the unknown expansion did not stop the rest of the merge.
    EXPECT_EQ(frame.progress().puzzle_pieces, 1);
    EXPECT_EQ(frame.save->data->current_expansion(), "zandrel");
}

// The text counts the pieces needed for everything still locked, less those held. From a and b
// that is 16, so 2 held leaves 14; from a, b, c and d it is 9, so 8 held leaves 1, worded in the
// singular. "Solve the puzzle" appears as soon as the next unlock is covered, at 3 and at 9, even
// if later ones are not.
TEST_F(SaveDataTest, ProgressTextCountsThePiecesStillNeeded) {
    test::RunningFrame frame;
    const struct {
        Names unlocked;
        int held;
        std::string progress;
    } cases[] = {
        {{"a", "b"}, 2, "14 more puzzle pieces (14)"},
        {{"a", "b"}, 3, "Solve the puzzle"},
        {{"a", "b", "c", "d"}, 8, "1 more puzzle piece"},
        {{"a", "b", "c", "d"}, 9, "Solve the puzzle"},
        {{"a", "b", "c", "d", "final"}, 0, "Keep playing"},
        // Names the order lacks do not make the game complete.
        {{"a", "b", "c", "d", "x"}, 0, "9 more puzzle pieces (9)"},
    };
    // The fields are overwritten on one running frame, so the text must be worked out from them at
    // each call.
    for (const auto& c : cases) {
        frame.progress().patchworks_unlocked = c.unlocked;
        frame.progress().puzzle_pieces = c.held;
        auto text = frame.save->get_game_progress_text();
        EXPECT_EQ(text.play, "Play");
        EXPECT_EQ(text.progress, c.progress) << c.held;
    }
}

// The second unlock of c must leave the list as it is; a repeated name would also raise the count
// to 4.
TEST_F(SaveDataTest, UnlockingAddsOnceAndRebuilds) {
    test::RunningFrame frame;
    frame.save->unlock_patchwork("c");
    frame.save->unlock_patchwork("c");
    EXPECT_EQ(frame.progress().patchworks_unlocked, (Names{"a", "b", "c"}));
    EXPECT_EQ(frame.progress().puzzles_unlocked, (Names{"c"}));
    EXPECT_EQ(frame.save->get_patchworks_unlocked_count(), 3);
}

// Loading happens while the frame is built, but the title is shown only on the tree's first step.
// The groups are told the expansion before the jump to the title, and the list is compared in that
// order.
TEST_F(SaveDataTest, StartUpPresentsTheSavedExpansionOnceTheTreeIsReady) {
    write_save(save_text(3, [](auto& r) { r.set_language_code("fr"); }));
    auto platform = std::make_shared<test::RecordingPlatform>(true);
    test::RunningFrame frame(platform);
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "jump_to_title(init)"), 0);
    EXPECT_EQ(platform->calls, (test::Calls{"gc.authenticate", "steam.overlay"}));
    frame.tree->step();
    EXPECT_EQ(frame.calls,
              (test::Calls{"GroupTitle.set_expansion_set(zandrel)", "GroupAchievements.switched_expansion",
                           "GroupPuzzleCount.hide_group", "jump_to_title(init)"}));
    // The language comes from the saved record, written above as fr.
    EXPECT_EQ(eng::Translations::instance().locale(), "fr");
}

}  // namespace
