// The save file under failures: a refused step of the write, and a process killed while it saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "engine/data/atomic_file.h"
#include "engine/data/record_file.h"
#include "engine/data/record_json.h"
#include "game/services/save_data.h"
#include "tests/game/services/frame_harness.h"

namespace {

using eng::SaveStep;

// The record the file holds, or null when it holds no complete save.
std::shared_ptr<game::SaveDataBase> record_on_disk(const test::TempFolder& folder, const std::string& name) {
    eng::LogCapture quiet;
    auto record = std::dynamic_pointer_cast<game::SaveDataBase>(
        eng::RecordJson::from_text(folder.read(name), "disk", game::SaveData::save_read_options()));
    if (!record || !record->dictionary_save_data_expansion.count("zandrel")) return nullptr;
    return record;
}

// The pieces held in the record the file holds, or -1 when the file holds no complete save.
int pieces_on_disk(const test::TempFolder& folder, const std::string& name) {
    auto record = record_on_disk(folder, name);
    return record ? record->dictionary_save_data_expansion["zandrel"]->puzzle_pieces : -1;
}

struct SaveFaultTest : ::testing::Test {
    test::FrameEnvironment environment;
    void TearDown() override { eng::AtomicFile::set_fault_hook({}); }
};

TEST_F(SaveFaultTest, AFailedStepLeavesTheOldOrTheNewRecordAndPushesNothing) {
    const struct {
        SaveStep step;
        int on_disk;  // 3 the old record, 4 the new one
    } cases[] = {{SaveStep::OPEN, 3},  {SaveStep::WRITE, 3},  {SaveStep::FLUSH, 3},
                 {SaveStep::FSYNC, 3}, {SaveStep::RENAME, 3}, {SaveStep::FOLDER_FSYNC, 4}};
    for (const auto& c : cases) {
        auto platform = std::make_shared<test::RecordingPlatform>(true);
        test::RunningFrame frame(platform);
        frame.progress().puzzle_pieces = 3;
        frame.save->save();
        platform->cloud.clear();

        frame.progress().puzzle_pieces = 4;
        eng::AtomicFile::set_fault_hook([&](SaveStep step) { return step == c.step; });
        eng::LogCapture log;
        frame.save->save();
        eng::AtomicFile::set_fault_hook({});

        const std::string step(eng::AtomicFile::step_name(c.step));
        EXPECT_TRUE(log.contains("Save failed to zandrel_v3")) << step;
        EXPECT_EQ(pieces_on_disk(environment.user, "zandrel_v3"), c.on_disk) << step;
        EXPECT_TRUE(platform->cloud.empty()) << step;
        // The next save goes through whole.
        frame.save->save();
        EXPECT_EQ(pieces_on_disk(environment.user, "zandrel_v3"), 4) << step;
        EXPECT_EQ(platform->cloud[frame.save->cloud_key()], environment.user.read("zandrel_v3")) << step;
    }
}

TEST_F(SaveFaultTest, AProcessKilledWhileSavingLeavesACompleteRecord) {
    auto record = std::make_shared<game::SaveDataBase>();
    record->init({"zandrel"});
    const std::filesystem::path file = environment.user / "zandrel_v3";
    ASSERT_TRUE(eng::RecordFile::save(record, file));

    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delay_us(0, 10000);
    std::set<double> seen;
    for (int kill_number = 0; kill_number < 200; ++kill_number) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves as fast as it can, each record a little different, until it is killed.
            for (int i = kill_number * 1000 + 1;; ++i) {
                record->dictionary_save_data_expansion["zandrel"]->puzzle_pieces = i % 100;
                record->total_time_played = i;
                eng::RecordFile::save(record, file);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        auto on_disk = record_on_disk(environment.user, "zandrel_v3");
        ASSERT_TRUE(on_disk) << "after kill " << kill_number << ":\n" << environment.user.read("zandrel_v3");
        // One whole record, never the fields of two.
        const double time = on_disk->total_time_played;
        EXPECT_EQ(on_disk->dictionary_save_data_expansion["zandrel"]->puzzle_pieces,
                  static_cast<int>(time) % 100);
        seen.insert(time);
    }
    // The children did get saves through between the kills.
    EXPECT_GT(seen.size(), 20u);

    // Their temporary files are cleared away by the next start.
    eng::LogCapture quiet;
    test::RunningFrame frame;
    for (const auto& entry : std::filesystem::directory_iterator(environment.user.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// The temporary files of saves cut short: a start removes those whose writing process is gone, by the
// writer's own naming only.
TEST_F(SaveFaultTest, StartRemovesOnlyTheTempFilesOfSavesWhoseWriterIsGone) {
    // A process that has ended and been reaped: its id names no process now.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    const std::string alive = std::to_string(getpid());

    const struct {
        std::string name;
        bool stays;
    } cases[] = {
        {"zandrel_v3.tmp" + gone, false},
        {"window_settings.tmp" + gone, false},
        {"temp/trailer-save.tmp" + gone, false},
        {"bormish_v3.tmp" + alive, true},  // a save of a running game
        {"zandrel_v3.tmp", true},          // no writer named
        {"zandrel_v3.tmp0" + gone, true},  // not how the writer names its files
        {"zandrel_v3.tmp" + gone + "x", true},
        {".tmp" + gone, true},
        {"notes.tmp" + gone + ".txt", true},
    };
    for (const auto& c : cases) environment.user.write(c.name, "half a save");
    // A link by the writer's pattern is not the writer's: it stays, and what it leads to stays too.
    environment.user.write("elsewhere", "kept");
    std::filesystem::create_symlink(environment.user / "elsewhere", environment.user / ("link.tmp" + gone));

    eng::LogCapture log;
    test::RunningFrame frame;
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(environment.user / c.name), c.stays) << c.name;
    EXPECT_TRUE(std::filesystem::is_symlink(environment.user / ("link.tmp" + gone)));
    EXPECT_EQ(environment.user.read("elsewhere"), "kept");
    EXPECT_EQ(log.count("left by a save that never finished"), 3);
}

}  // namespace
