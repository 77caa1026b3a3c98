/*
 * Checks the process-wide answers of eng::Os and eng::ProjectSettings: command line, feature tags,
 * debug flag, platform name and the project's settings file. Both are reached through static
 * calls, so what one test sets would still hold in the next. Each fixture therefore undoes it in
 * TearDown, and a new test that sets something more should have it undone there too.
 */
#include "engine/platform/os.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/project_settings.h"
#include "tests/support/temp_folder.h"

namespace {

class OsTest : public testing::Test {
  protected:
    // Runs after a failed assertion as well. An empty optional removes an override, so the build's
    // own answer counts again.
    void TearDown() override {
        eng::Os::set_user_args({});
        eng::Os::set_features_override(std::nullopt);
        eng::Os::set_debug_build_override(std::nullopt);
        eng::Os::set_name_override(std::nullopt);
    }
};

TEST_F(OsTest, UserArgumentsAndTheValueAfterAFlag) {
    const char* argv[] = {"patchwork", "--expansion", "bormish", "--trailer", "--lang"};
    // Five entries go in and four come out: the first, the program's name, is not a user argument.
    eng::Os::set_command_line(5, argv);
    EXPECT_EQ(eng::Os::user_args(),
              (std::vector<std::string>{"--expansion", "bormish", "--trailer", "--lang"}));
    EXPECT_TRUE(eng::Os::has_user_arg("--trailer"));
    EXPECT_FALSE(eng::Os::has_user_arg("--screenshot"));
    EXPECT_EQ(eng::Os::user_arg_value("--expansion"), "bormish");
    EXPECT_EQ(eng::Os::user_arg_value("--lang"), std::nullopt) << "a flag given last has no value";
    EXPECT_EQ(eng::Os::user_arg_value("--lei"), std::nullopt);
}

TEST_F(OsTest, FeatureTagsComeFromTheBuildUnlessOverridden) {
    // The default build carries zandrel and pc, never mobile.
    EXPECT_TRUE(eng::Os::has_feature("zandrel"));
    EXPECT_TRUE(eng::Os::has_feature("pc"));
    EXPECT_FALSE(eng::Os::has_feature("mobile"));
    // The override replaces the build's tags instead of adding to them, so pc is gone because this
    // list lacks it.
    eng::Os::set_features_override(std::vector<std::string>{"zandrel", "bormish", "mobile"});
    EXPECT_TRUE(eng::Os::has_feature("mobile"));
    EXPECT_FALSE(eng::Os::has_feature("pc"));
    eng::Os::set_features_override(std::nullopt);
    EXPECT_TRUE(eng::Os::has_feature("pc"));
}

TEST_F(OsTest, DebugFlagAndPlatformNameCanBeOverridden) {
#ifdef PATCHWORK_DEBUG_BUILD
    EXPECT_TRUE(eng::Os::is_debug_build());
#else
    EXPECT_FALSE(eng::Os::is_debug_build());
#endif
    eng::Os::set_debug_build_override(true);
    EXPECT_TRUE(eng::Os::is_debug_build());
    // No name override is set yet, so this expects the test to run on Linux.
    EXPECT_EQ(eng::Os::name(), "Linux");
    eng::Os::set_name_override("Windows");
    EXPECT_EQ(eng::Os::name(), "Windows");
}

class ProjectSettingsTest : public testing::Test {
  protected:
    test::TempFolder folder;
    void TearDown() override { eng::ProjectSettings::set_current(nullptr); }
};

TEST_F(ProjectSettingsTest, TheShippedFileGivesTheProjectsValues) {
    // Stops the test on failure, because current() still answers after a failed load, with values
    // that are not from this file.
    ASSERT_TRUE(
        eng::ProjectSettings::load(std::filesystem::path(PATCHWORK_TEST_CONTENT_DIR) / "project_settings"));
    const auto& s = eng::ProjectSettings::current();
    EXPECT_EQ(s.design_viewport_width, 1000);
    EXPECT_EQ(s.design_viewport_height, 1000);
    EXPECT_EQ(s.window_override_width, 1280);
    EXPECT_EQ(s.window_override_height, 720);
    EXPECT_EQ(s.application_version, "1.0.0");
    EXPECT_FALSE(s.cloud_store_enabled);
}

TEST_F(ProjectSettingsTest, ABadFileKeepsTheSettingsInForce) {
    folder.write("project_settings", R"({"type": "ProjectSettings", "design_viewport_width": "wide"})");
    eng::LogCapture log;
    EXPECT_FALSE(eng::ProjectSettings::load(folder / "project_settings"));
    // Compares the whole log, so the bad field must give exactly one line, with the file's path,
    // the field, the kind of value expected and the text found.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{(folder / "project_settings").string() +
                                        ": field design_viewport_width: expected a whole number, got "
                                        "the text \"wide\""}));
    // Nothing was loaded successfully in this test, so 1000 is the width that held before the
    // attempt.
    EXPECT_EQ(eng::ProjectSettings::current().design_viewport_width, 1000);
}

}  // namespace
