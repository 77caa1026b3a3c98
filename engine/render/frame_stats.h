// Frames per second and the worst frame time, from the moments at which frames end.
#pragma once

namespace eng {

class FrameStats {
  public:
    // A frame ended at `seconds` on a steady clock. The first call only starts the count.
    void frame_ended(double seconds);

    // Frames that ended during the last whole second.
    float fps() const { return fps_; }
    // The longest time between two frame ends, in milliseconds, over the last whole second or the second
    // under way, whichever had the longer one.
    double worst_frame_ms() const {
        return worst_ms_ > worst_in_second_ms_ ? worst_ms_ : worst_in_second_ms_;
    }

  private:
    bool started_ = false;
    double second_start_ = 0.0;
    double last_end_ = 0.0;
    int frames_in_second_ = 0;
    float fps_ = 0.0f;
    double worst_ms_ = 0.0;
    double worst_in_second_ms_ = 0.0;
};

}  // namespace eng
