// One line of a capture script, checked: the command it names and its arguments, or why it cannot run.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

struct CaptureCommand {
    enum class Kind {
        NONE,  // a blank line or a comment (#...)
        SLIDE_TO_POSITION,
        PUZZLE_PIECE_GRABBED,
        SCROLL_TO_NEXT_OBJECT,
        FIND_NEXT_OBJECT,
        ZOOM,
        WAIT,
        ACTION,
        SCREENSHOT,
        QUIT,
    };

    Kind kind = Kind::NONE;
    // Empty when the line can run; otherwise what is wrong with it.
    std::string error;

    eng::Vec2 point{0.0f};   // slide target, or the piece's drag offset
    int piece_index = 0;     // puzzle piece pose
    bool do_rotate = false;  // puzzle piece pose
    double progress = 1.0;   // scroll to the next object
    double random = 0.0;     // scroll to the next object
    double value = 0.0;      // zoom delta, or seconds to wait
    std::string name;        // action name, or screenshot name

    bool ok() const { return error.empty(); }
};

// Reads one line; never throws. Numbers must be finite; a screenshot name is letters, digits, '-' and '_'.
CaptureCommand parse_capture_command(std::string_view line);

}  // namespace game
