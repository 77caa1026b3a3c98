/*
 * Checks how the command line is split: arguments meant for the game pass on in user_args, the
 * rest become problem texts, and the content folder and help go into fields of their own.
 */
#include "game/game_arguments.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(GameArguments, ParsesKnownArgumentsAndNamesTheRest) {
    struct Case {
        Args in;
        Args user_args;
        std::vector<std::string> problems;
        bool unknown;
    };
    // A missing value is reported but does not count as unknown. In "--lei --trailer" the second
    // word is not swallowed as the value: it still passes on as an argument.
    const std::vector<Case> cases = {
        {{"--lang", "fr", "--trailer"}, {"--lang", "fr", "--trailer"}, {}, false},
        {{"--lei"}, {}, {"Argument '--lei' needs a value (INCHES); ignored"}, false},
        {{"--lei", "--trailer"}, {"--trailer"}, {"Argument '--lei' needs a value (INCHES); ignored"}, false},
        {{"--frobnicate"}, {}, {"Unknown argument '--frobnicate' (see --help)"}, true},
        {{"--expansion", "bormish", "extra"},
         {"--expansion", "bormish"},
         {"Unknown argument 'extra' (see --help)"},
         true},
    };
    for (const Case& c : cases) {
        game::ParsedArguments p = game::parse_arguments(c.in);
        EXPECT_EQ(p.user_args, c.user_args);
        EXPECT_EQ(p.problems, c.problems);
        EXPECT_EQ(p.has_unknown, c.unknown);
    }
}

TEST(GameArguments, ContentFolderAndHelpAreTheProgramsOwn) {
    game::ParsedArguments p = game::parse_arguments({"--content", "/tmp/c", "--help"});
    EXPECT_TRUE(p.show_help);
    EXPECT_EQ(p.content_dir, "/tmp/c");
    // Neither argument, nor the folder's path, may reach the game's own list.
    EXPECT_TRUE(p.user_args.empty());
    std::string help = game::help_text("patchwork");
    // Goes through the table of known arguments, so one added there without appearing in the help
    // text fails.
    for (const auto& entry : game::known_arguments())
        EXPECT_NE(help.find(entry.name), std::string::npos) << entry.name;
}

}  // namespace
