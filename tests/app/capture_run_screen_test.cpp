// A capture run of the real program, headless, driven by a script on its standard input as a capture tool
// drives it: the title, Play, every object found, screenshots of the play and the success screen, quit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with the script on its standard input; its exit status, or -1.
int run_capture(const fs::path& data_home, const std::string& script, const fs::path& log) {
    // XDG_DATA_HOME is set for this one command, which puts the captures under the given folder.
    // The paths stand in single quotes for the shell, so they must not contain one themselves.
    std::string command = "XDG_DATA_HOME='" + data_home.string() + "' SDL_VIDEODRIVER=offscreen '" +
                          std::string(PATCHWORK_TEST_BINARY_DIR) + "/patchwork' --screenshot --content '" +
                          std::string(PATCHWORK_TEST_CONTENT_DIR) + "' >'" + log.string() + "' 2>&1";
    FILE* program = ::popen(command.c_str(), "w");
    if (program == nullptr) return -1;
    std::fputs(script.c_str(), program);
    // Closes the program's input and waits for it to end, so the log can be read in full
    // afterwards.
    int status = ::pclose(program);
    // WEXITSTATUS has a meaning only after a normal exit; anything else becomes -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const fs::path& file) {
    std::string text;
    if (FILE* f = std::fopen(file.c_str(), "r")) {
        char buffer[4096];
        // Reads up to 4096 bytes at a time until nothing more comes. A file that cannot be opened
        // gives an empty text.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

TEST(CaptureRun, AScriptPlaysACollageToTheEndAndTakesItsScreenshots) {
    test::TempFolder home;
    std::string script = "wait 6\naction ui_accept\nwait 7\nscreenshot play\n";
    for (int i = 0; i < 30; ++i) script += "trailer_find_next_object\nwait 0.2\n";
    script += "wait 6\nscreenshot success\nscreenshot ../escape\nfly away\nquit\n";
    const fs::path log = home.path() / "log.txt";

    ASSERT_EQ(run_capture(home.path(), script, log), 0) << read_file(log);

    const fs::path captures = home.path() / "patchwork" / "captures";
    ASSERT_TRUE(fs::exists(captures / "play.png")) << read_file(log);
    ASSERT_TRUE(fs::exists(captures / "success.png")) << read_file(log);
    // "../escape" taken from the captures folder would lead to this path.
    EXPECT_FALSE(fs::exists(home.path() / "patchwork" / "escape.png"));
    std::optional<eng::Image> play = eng::Image::load_png((captures / "play.png").string());
    std::optional<eng::Image> success = eng::Image::load_png((captures / "success.png").string());
    ASSERT_TRUE(play && success);
    EXPECT_EQ(play->width(), 1280);
    EXPECT_EQ(success->width(), 1280);
    EXPECT_NE(play->pixels(), success->pixels()) << "the play and the success screen differ";
    // Copies of both pictures are kept under names of their own. Overwriting is asked for because
    // copy_file() otherwise fails when an earlier run left a file there.
    fs::create_directories(PATCHWORK_TEST_SCREENS_DIR);
    fs::copy_file(captures / "play.png", fs::path(PATCHWORK_TEST_SCREENS_DIR) / "capture_run_play.png",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(captures / "success.png", fs::path(PATCHWORK_TEST_SCREENS_DIR) / "capture_run_success.png",
                  fs::copy_options::overwrite_existing);

    const std::string said = read_file(log);
    // Both bad lines are reported without ending the run: the script still reaches quit, and the
    // status asserted above is 0.
    EXPECT_NE(said.find("line 67: screenshot: \"../escape\" is not a plain name"), std::string::npos) << said;
    EXPECT_NE(said.find("line 68: unknown command \"fly\""), std::string::npos) << said;
}

}  // namespace
