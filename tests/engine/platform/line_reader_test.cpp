// The reader of a capture script's lines: whole lines in order, a last line without its break, a line too
// long to keep, and the end of the input.
#include "engine/platform/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class Pipe {
  public:
    Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
    ~Pipe() {
        close_write();
        ::close(fds_[0]);
    }
    int read_end() const { return fds_[0]; }
    void write(const std::string& text) {
        EXPECT_EQ(::write(fds_[1], text.data(), text.size()), ssize_t(text.size()));
    }
    void close_write() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }

  private:
    int fds_[2] = {-1, -1};
};

// Takes lines until the reader reports the end (the writer has closed), or a few seconds pass.
std::vector<eng::LineReader::Line> all_lines(eng::LineReader& reader) {
    std::vector<eng::LineReader::Line> lines;
    for (int i = 0; i < 400 && !reader.finished(); ++i) {
        for (auto& line : reader.take_lines()) lines.push_back(std::move(line));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (auto& line : reader.take_lines()) lines.push_back(std::move(line));
    return lines;
}

TEST(LineReader, HandsOnWholeLinesInOrderAndALastLineWithoutItsBreak) {
    Pipe pipe;
    eng::LineReader reader(pipe.read_end());
    pipe.write("wait 5\r\naction ui_");
    pipe.write("accept\n\nquit");
    pipe.close_write();
    std::vector<eng::LineReader::Line> lines = all_lines(reader);
    ASSERT_TRUE(reader.finished());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "wait 5");
    EXPECT_EQ(lines[1].text, "action ui_accept");
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[3].text, "quit");
    for (const auto& line : lines) EXPECT_FALSE(line.too_long);
}

TEST(LineReader, AVeryLongLineIsCutAndMarkedAndTheNextLineIsWhole) {
    Pipe pipe;
    eng::LineReader reader(pipe.read_end());
    std::thread writer([&] {
        pipe.write(std::string(1'000'000, 'x') + "\nquit\n");
        pipe.close_write();
    });
    std::vector<eng::LineReader::Line> lines = all_lines(reader);
    writer.join();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].too_long);
    EXPECT_EQ(lines[0].text.size(), eng::LineReader::MAX_LINE_BYTES);
    EXPECT_FALSE(lines[1].too_long);
    EXPECT_EQ(lines[1].text, "quit");
}

TEST(LineReader, StopsWhileTheWriterIsStillSilent) {
    Pipe pipe;
    // The reader must not wait for a line that never comes: this returns, or the test hangs.
    { eng::LineReader reader(pipe.read_end()); }
    SUCCEED();
}

}  // namespace
