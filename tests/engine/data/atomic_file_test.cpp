/*
 * Tests that a save replaces a file as a whole or leaves the old one, by making chosen steps of
 * the write fail and by killing a process in the middle of saving. Each test starts with an old
 * save in a temporary folder and then looks at the return value, the text on disk and the captured
 * log. The fault hook is static state shared by all the tests in the process, so the fixture
 * clears it after each one.
 */
#include "engine/data/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace {

class AtomicFileTest : public testing::Test {
  protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "zandrel_v3";
    void SetUp() override { folder.write("zandrel_v3", "old save"); }
    // Runs after a failed assertion too, so a hook set by one test cannot make the writes of the
    // next one fail.
    void TearDown() override { eng::AtomicFile::set_fault_hook({}); }
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporary) {
    ASSERT_TRUE(eng::AtomicFile::write(file, "new save"));
    EXPECT_EQ(folder.read("zandrel_v3"), "new save");
    EXPECT_FALSE(std::filesystem::exists(eng::AtomicFile::temp_path_for(file)));
}

TEST_F(AtomicFileTest, CreatesAFileThatDidNotExist) {
    // An empty text is still a save: the file has to appear, with no bytes in it.
    ASSERT_TRUE(eng::AtomicFile::write(folder / "fresh", ""));
    EXPECT_TRUE(std::filesystem::exists(folder / "fresh"));
}

TEST_F(AtomicFileTest, EveryFailingStepBeforeTheRenameKeepsTheOldFile) {
    for (eng::SaveStep step : {eng::SaveStep::OPEN, eng::SaveStep::WRITE, eng::SaveStep::FLUSH,
                               eng::SaveStep::FSYNC, eng::SaveStep::RENAME}) {
        SCOPED_TRACE(std::string(eng::AtomicFile::step_name(step)));
        // The hook is asked with the step at hand, and true makes that step fail. Each round's
        // hook takes the place of the one before.
        eng::AtomicFile::set_fault_hook([step](eng::SaveStep now) { return now == step; });
        eng::LogCapture log;
        EXPECT_FALSE(eng::AtomicFile::write(file, "new save"));
        // RENAME is in the list as well: a rename that fails has not touched the target, so the
        // old text must still be there and the temporary file gone.
        EXPECT_EQ(folder.read("zandrel_v3"), "old save");
        EXPECT_FALSE(std::filesystem::exists(eng::AtomicFile::temp_path_for(file)));
        // One failed write gives one line, so the clean-up after the failure must not log anything
        // of its own.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with(
            "AtomicFile: " + std::string(eng::AtomicFile::step_name(step)) + " failed for "))
            << log.lines()[0];
    }
}

TEST_F(AtomicFileTest, AFailingFolderSyncIsReportedWithTheNewTextInPlace) {
    eng::AtomicFile::set_fault_hook([](eng::SaveStep now) { return now == eng::SaveStep::FOLDER_FSYNC; });
    eng::LogCapture log;
    // False here does not mean that the old file was kept. A caller that gets false cannot
    // conclude which of the two texts is on disk.
    EXPECT_FALSE(eng::AtomicFile::write(file, "new save"));
    EXPECT_EQ(folder.read("zandrel_v3"), "new save") << "the rename is done; only its durability is in doubt";
    EXPECT_TRUE(log.contains("folder fsync failed"));
}

TEST_F(AtomicFileTest, AMissingFolderFailsAtOpen) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::AtomicFile::write(folder / "no" / "such" / "file", "x"));
    EXPECT_TRUE(log.contains("open failed"));
}

TEST_F(AtomicFileTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    // Two texts of different sizes: a torn write would show as neither.
    const std::string a(200000, 'a');
    const std::string b(100000, 'b');
    // Done before the first fork, because a child may be killed before it has saved anything; the
    // fixture's "old save" would match neither text.
    ASSERT_TRUE(eng::AtomicFile::write(file, a));
    // A fixed seed gives the same series of delays on each run with the same library, though where
    // the kill lands in a save still depends on the scheduler.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never returns into the test framework and runs no
            // other test; the signal ends it.
            for (int i = 0;; ++i) eng::AtomicFile::write(file, i % 2 ? a : b);
        }
        usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it has ended before the file is read.
        waitpid(child, nullptr, 0);
        std::string text = folder.read("zandrel_v3");
        ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
    }
}

}  // namespace
