// Runs a capture script line by line while the game plays: the flow controller's capture operations,
// waits on the frame clock, input actions, screenshots into the user-data folder's "captures", and quit.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/platform/line_reader.h"
#include "game/debug/capture_command.h"

namespace game {

class CaptureScript : public eng::Node {
  public:
    static constexpr const char* CAPTURES_FOLDER = "captures";

    CaptureScript();

    // Where new lines come from (polled every frame); none when lines are only fed by hand.
    std::function<std::vector<eng::LineReader::Line>()> source;

    // Adds a line to the end of the script.
    void feed(std::string line, bool too_long = false);
    // The lines not yet run, and the seconds still to wait before the next.
    std::size_t pending() const { return lines_.size(); }
    double waiting() const { return wait_left_; }

    void _process(double delta) override;

  private:
    struct Pending {
        int number;
        std::string text;
        bool too_long;
    };
    void run(const CaptureCommand& command);

    std::deque<Pending> lines_;
    int lines_read_ = 0;
    double wait_left_ = 0.0;
};

}  // namespace game
