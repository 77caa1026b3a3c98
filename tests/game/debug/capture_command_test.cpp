// Lines of a capture script: what each command reads, and every kind of line that must be refused.
#include "game/debug/capture_command.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using game::CaptureCommand;
using game::parse_capture_command;
using Kind = CaptureCommand::Kind;

// Each row gives every field, also those its command does not take, so the test notices an
// argument that lands in the wrong field. Left alone, progress is 1, the other numbers are 0 and
// the name is empty.
struct GoodLine {
    const char* line;
    Kind kind;
    float x, y;
    int piece;
    bool rotate;
    double progress, random, value;
    const char* name;
};
// Names a case in test listings by its line, kept to characters that test filters take as they are.
std::string case_name(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // The empty line is a case too, and an empty name would leave it unmarked in the listing.
    if (line.empty()) return "blank";
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // can be in a plain char. After trimming, "wait\t2.5" becomes "wait_2_5", and "wait -1"
    // becomes "wait _1".
    for (char c : line) name += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ? c : '_';
    return name;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a case would be listed as raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << case_name(c.line); }

// Holds no state; it only ties the rows to the test, and each row runs as a test of its own.
class CaptureCommandGood : public testing::TestWithParam<GoodLine> {};

TEST_P(CaptureCommandGood, ReadsTheCommandAndItsArguments) {
    const GoodLine& c = GetParam();
    CaptureCommand command = parse_capture_command(c.line);
    // A refused line ends the case here with the parser's own reason, before its fields would add
    // a string of mismatches.
    ASSERT_TRUE(command.ok()) << c.line << ": " << command.error;
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_FLOAT_EQ(command.point.x, c.x) << c.line;
    EXPECT_FLOAT_EQ(command.point.y, c.y) << c.line;
    EXPECT_EQ(command.piece_index, c.piece) << c.line;
    EXPECT_EQ(command.do_rotate, c.rotate) << c.line;
    EXPECT_DOUBLE_EQ(command.progress, c.progress) << c.line;
    EXPECT_DOUBLE_EQ(command.random, c.random) << c.line;
    EXPECT_DOUBLE_EQ(command.value, c.value) << c.line;
    EXPECT_EQ(command.name, c.name) << c.line;
}

// For the piece command the order is index, x, y and rotate: "3 10 -20 1" gives piece 3 at (10,
// -20), rotated. The scroll command may leave out both numbers or the last one, and then keeps
// progress 1 and random 0. Blank lines and comments succeed with Kind::NONE, so NONE alone does
// not mean an error. Spaces around a line and a tab between words are accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, CaptureCommandGood,
    testing::Values(GoodLine{"screenshot_slide_to_position 120 -40.5", Kind::SLIDE_TO_POSITION, 120, -40.5f,
                             0, false, 1, 0, 0, ""},
                    GoodLine{"screenshot_puzzle_piece_grabbed 3 10 -20 1", Kind::PUZZLE_PIECE_GRABBED, 10,
                             -20, 3, true, 1, 0, 0, ""},
                    GoodLine{"screenshot_puzzle_piece_grabbed 0 0 0 0", Kind::PUZZLE_PIECE_GRABBED, 0, 0, 0,
                             false, 1, 0, 0, ""},
                    GoodLine{"trailer_scroll_to_next_object", Kind::SCROLL_TO_NEXT_OBJECT, 0, 0, 0, false, 1,
                             0, 0, ""},
                    GoodLine{"trailer_scroll_to_next_object 0.5", Kind::SCROLL_TO_NEXT_OBJECT, 0, 0, 0, false,
                             0.5, 0, 0, ""},
                    GoodLine{"trailer_scroll_to_next_object 0.5 30", Kind::SCROLL_TO_NEXT_OBJECT, 0, 0, 0,
                             false, 0.5, 30, 0, ""},
                    GoodLine{"trailer_find_next_object", Kind::FIND_NEXT_OBJECT, 0, 0, 0, false, 1, 0, 0, ""},
                    GoodLine{"trailer_zoom -1", Kind::ZOOM, 0, 0, 0, false, 1, 0, -1, ""},
                    GoodLine{"  wait\t2.5  ", Kind::WAIT, 0, 0, 0, false, 1, 0, 2.5, ""},
                    GoodLine{"action ui_accept", Kind::ACTION, 0, 0, 0, false, 1, 0, 0, "ui_accept"},
                    GoodLine{"screenshot title-1_b", Kind::SCREENSHOT, 0, 0, 0, false, 1, 0, 0, "title-1_b"},
                    GoodLine{"quit", Kind::QUIT, 0, 0, 0, false, 1, 0, 0, ""},
                    GoodLine{"", Kind::NONE, 0, 0, 0, false, 1, 0, 0, ""},
                    GoodLine{"# a comment", Kind::NONE, 0, 0, 0, false, 1, 0, 0, ""}));

struct BadLine {
    const char* line;
    const char* says;  // a piece of the message
};
// The same naming as for the good lines, and needed for the same reason.
void PrintTo(const BadLine& c, std::ostream* os) { *os << case_name(c.line); }

class CaptureCommandBad : public testing::TestWithParam<BadLine> {};

TEST_P(CaptureCommandBad, IsRefusedWithAReasonAndRunsNothing) {
    CaptureCommand command = parse_capture_command(GetParam().line);
    EXPECT_FALSE(command.ok()) << GetParam().line;
    // The kind must be NONE even when the command word itself was known, as in "wait soon", so a
    // caller that goes by the kind alone still runs nothing.
    EXPECT_EQ(command.kind, Kind::NONE) << GetParam().line;
    // Only a piece of the message is compared, so its wording around that piece may change freely.
    EXPECT_NE(command.error.find(GetParam().says), std::string::npos) << command.error;
}

// The rows cover the command word, the number of arguments and then their values. Command words
// are case-sensitive, so "Quit" is unknown. A number must fill its whole word, which rules out
// "1s", and must fit a double, which rules out 1e999. A negative wait is refused although
// trailer_zoom takes -1. Screenshot names may not hold slashes, be just dots or use letters
// outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Lines, CaptureCommandBad,
    testing::Values(BadLine{"jump 1", "unknown command"}, BadLine{"Quit", "unknown command"},
                    BadLine{"wait", "wait takes SECONDS"}, BadLine{"wait 1 2", "wait takes SECONDS"},
                    BadLine{"quit now", "quit takes no arguments"},
                    BadLine{"trailer_scroll_to_next_object 1 2 3", "takes [PROGRESS [RANDOM]]"},
                    BadLine{"wait soon", "not a finite number"}, BadLine{"wait 1s", "not a finite number"},
                    BadLine{"wait nan", "not a finite number"}, BadLine{"wait inf", "not a finite number"},
                    BadLine{"wait 1e999", "not a finite number"}, BadLine{"wait -1", "0 or more"},
                    BadLine{"trailer_zoom x", "not a finite number"},
                    BadLine{"screenshot_slide_to_position 1 nan", "not a finite number"},
                    BadLine{"screenshot_puzzle_piece_grabbed 1.5 0 0 1", "not a piece index"},
                    BadLine{"screenshot_puzzle_piece_grabbed 1 0 0 yes", "0 or 1"},
                    BadLine{"screenshot ../../etc/passwd", "not a plain name"},
                    BadLine{"screenshot a/b", "not a plain name"},
                    BadLine{"screenshot ..", "not a plain name"},
                    BadLine{"screenshot caf\xc3\xa9", "not a plain name"}));

TEST(CaptureCommand, AScreenshotNameIsCappedInLength) {
    // The limit is 64 characters: the longest name allowed passes and one more is refused.
    EXPECT_TRUE(parse_capture_command("screenshot " + std::string(64, 'a')).ok());
    EXPECT_FALSE(parse_capture_command("screenshot " + std::string(65, 'a')).ok());
}

}  // namespace
