/*
 * Checks that user files are written, read and removed only below one root folder, and where that
 * folder lies by default. The root is shared by the whole process, so the fixture sets it for each
 * test and resets it afterwards.
 */
#include "engine/data/user_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace {

class UserDataTest : public testing::Test {
  protected:
    test::TempFolder folder;
    // The subfolder is not created here, and its parent leaves room for a file just outside the
    // root.
    void SetUp() override { eng::UserData::set_root(folder / "user"); }
    void TearDown() override { eng::UserData::set_root({}); }
};

TEST_F(UserDataTest, WritesReadsAndRemovesBelowTheFolder) {
    EXPECT_FALSE(eng::UserData::exists("zandrel_v3"));
    ASSERT_TRUE(eng::UserData::write_text("zandrel_v3", "save text"))
        << "the folder itself is made on demand";
    EXPECT_EQ(eng::UserData::read_text("zandrel_v3"), "save text");
    // Creates the missing parent "temp" as well.
    ASSERT_TRUE(eng::UserData::make_dir("temp/deeper"));
    ASSERT_TRUE(eng::UserData::write_text("temp/deeper/cloud_restore", "x"));
    EXPECT_TRUE(std::filesystem::exists(folder / "user/temp/deeper/cloud_restore"));

    eng::LogCapture log;
    EXPECT_FALSE(eng::UserData::remove("temp/deeper")) << "a folder that still holds files stays";
    EXPECT_TRUE(eng::UserData::remove("temp/deeper/cloud_restore"));
    EXPECT_TRUE(eng::UserData::remove("temp/deeper"));
    EXPECT_FALSE(eng::UserData::exists("temp/deeper"));
    EXPECT_TRUE(eng::UserData::exists("temp"));
}

TEST_F(UserDataTest, ReadingAMissingFileGivesNothing) {
    eng::LogCapture log;
    // A missing file gives no value at all, which differs from an empty text.
    EXPECT_EQ(eng::UserData::read_text("nosync/window_settings"), std::nullopt);
    EXPECT_TRUE(log.contains("cannot read"));
}

TEST_F(UserDataTest, PathsThatEscapeTheFolderAreRefused) {
    folder.write("outside", "secret");
    // "a/.." leads back to the root itself, and that is refused too.
    for (const char* path : {"../outside", "/etc/passwd", "temp/../../outside", "a/..", ".."}) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        EXPECT_FALSE(eng::UserData::exists(path));
        EXPECT_FALSE(eng::UserData::write_text(path, "x"));
        EXPECT_FALSE(eng::UserData::read_text(path));
        EXPECT_FALSE(eng::UserData::remove(path));
        EXPECT_FALSE(eng::UserData::make_dir(path));
        // One message for each of the five calls above.
        EXPECT_EQ(log.count("refused a path outside the user-data folder"), 5);
    }
    EXPECT_EQ(folder.read("outside"), "secret");
}

TEST_F(UserDataTest, DefaultFolderFollowsXdgDataHome) {
    eng::UserData::set_root({});
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    // Copied, because changing the environment can invalidate the pointer from getenv.
    std::string saved = old_xdg ? old_xdg : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(eng::UserData::root(), std::filesystem::path("/srv/data/patchwork"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(eng::UserData::root(), std::filesystem::path(std::getenv("HOME")) / ".local/share/patchwork");
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (old_xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
