// The clock text of the speed countdown and of the puzzle replay clock, "m:ss"; in the last ten seconds each
// new second ticks and the text blinks red and white.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

class TimerLabel : public eng::Label {
  public:
    // From this many seconds down, each new second ticks and blinks.
    static constexpr int FLASH_FROM_SECONDS = 10;

    explicit TimerLabel(std::string name = "TimerLabel", std::string text = "");

    // The time it showed last; 0 before the first change (the label then shows its scene's text).
    int time_on_the_clock = 0;

    // Shows `time` whole seconds (a negative time shows as 0:00); `flash` false keeps it white and quiet.
    void set_time(int time, bool flash = true);

    // "%d:%02d": 125 is "2:05", and an hour or more keeps its minutes whole (3665 is "61:05").
    static std::string format_time(int seconds);
};

}  // namespace game
