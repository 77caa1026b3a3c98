// The content generator stops with a message naming the file and what is wrong when a source is missing or
// broken, before it touches the content root.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Two levels above the fixtures folder: /src/tests/fixtures gives /src. A trailing slash in the
// macro would use up one of the levels.
const fs::path SOURCE_ROOT = fs::path(PATCHWORK_TEST_FIXTURES_DIR).parent_path().parent_path();

// The status stays -1 when the command could not be started, and is -1 again when it did not exit
// normally.
struct GeneratorRun {
    int status = -1;
    std::string output;
};

// popen() reads standard output only, so the error stream is joined to it to catch the messages.
// Lines longer than the buffer arrive in pieces and are put together again in `output`. The
// arguments pass through the shell unquoted, so a path with a space would be split.
GeneratorRun contentgen(const std::string& arguments) {
    std::string command = std::string(PATCHWORK_TEST_BINARY_DIR) + "/contentgen " + arguments + " 2>&1";
    GeneratorRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ContentgenSourcesTest, BrokenSourcesStopWithAMessage) {
    test::TempFolder folder;
    const std::string sources = (SOURCE_ROOT / "build/sources/node_modules").string();
    const std::string art = (SOURCE_ROOT / "content/art").string();
    const std::string list = (folder / "objects.txt").string();
    struct Case {
        const char* what;
        std::string sources, list_text, message;
    };
    const Case cases[] = {
        {"sources not fetched", (folder / "none").string(), "1f412 MONKEY\n",
         "contentgen: missing source " + (folder / "none/@twemoji/svg/package.json").string() +
             " (run scripts/setup to fetch the content sources)"},
        {"name in lower case", sources, "# a comment\n1f412 Monkey\n",
         "contentgen: " + list + ":2: \"Monkey\" is not an object name"},
        {"name too long", sources, "1f412 MONKEY MONKEY MONKEY\n",
         "contentgen: " + list + ":1: \"MONKEY MONKEY MONKEY\" is not an object name"},
        {"name other than CLDR's", sources, "1f412 APE\n",
         "contentgen: " + list + ":1: the CLDR name of 1f412 is \"MONKEY\", not \"APE\""},
        {"name twice", sources, "1f412 MONKEY\n1f412 MONKEY\n",
         "contentgen: " + list + ":2: MONKEY is listed twice"},
        {"no such picture", sources, "namesake owl art:nothing OWL\n",
         "contentgen: " + list + ":1: missing picture " + art + "/nothing.svg"},
        {"not a code point", sources, "zz12 MONKEY\n",
         "contentgen: " + list + ":1: \"zz12\" is neither a code point nor \"art:\" and a file"},
    };
    for (const auto& c : cases) {
        // The same list file is rewritten for each case, so its path in the messages stays the
        // same.
        folder.write("objects.txt", c.list_text);
        GeneratorRun run = contentgen(
            "--sources " + c.sources + " --art " + art + " --objects " + list + " --unlock-order " +
            (SOURCE_ROOT / "content/data/zandrel/patchwork_unlock_order_zandrel").string() + " --out " +
            (folder / "out").string());
        // Exactly 1 is the generator's own refusal; a shell that cannot find the program returns
        // 127, and a run that failed to start gives -1.
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        // The test never creates this folder, so finding it would mean the generator wrote output
        // before it had checked its sources.
        EXPECT_FALSE(fs::exists(folder / "out")) << c.what << ": nothing is written";
    }
}

}  // namespace
