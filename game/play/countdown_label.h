// The speed play's countdown as minutes and seconds ("1:05").
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/play/timer_display.h"

namespace game {

class CountdownLabel : public eng::Label, public TimerDisplay {
  public:
    CountdownLabel();
    void set_time(int seconds) override;
    static std::string format_time(int seconds);
};

}  // namespace game
