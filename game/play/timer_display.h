// What the play needs of the speed countdown's label: the time left in whole seconds.
#pragma once

namespace game {

class TimerDisplay {
  public:
    virtual ~TimerDisplay() = default;
    virtual void set_time(int seconds) = 0;
};

}  // namespace game
