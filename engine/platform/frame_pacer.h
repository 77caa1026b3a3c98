// When each frame of the main loop begins, and whether it is drawn: frames that the swap does not hold
// back wait for the display's next refresh, and a hidden window only ticks over.
#pragma once

namespace eng {

// The loop's time; tests give one that moves only when told.
class PaceClock {
  public:
    virtual ~PaceClock() = default;
    // Seconds on a steady clock.
    virtual double now() = 0;
    // Sleeps until about `time`; the system may wake it late.
    virtual void sleep_until(double time) = 0;
    // Gives up the processor for a moment, while the last fraction of a millisecond runs out.
    virtual void yield() = 0;

    // The steady clock of the system.
    static PaceClock& system();
};

// What the loop knows of the window as a frame begins.
struct PaceInput {
    // Hz; 0 or less when the system does not say.
    double refresh_rate = 0.0;
    // The swap is set to wait for the display.
    bool vsync = false;
    // Hidden or minimised: nobody sees the frames.
    bool hidden = false;
};

struct PacedFrame {
    // Seconds since the last frame began, at most FramePacer::MAX_DELTA.
    double delta = 0.0;
    bool draw = true;
};

class FramePacer {
  public:
    static constexpr double DEFAULT_REFRESH_RATE = 60.0;
    // A long stall (a breakpoint, a dragged window) must not become one huge step of the game.
    static constexpr double MAX_DELTA = 0.1;
    // A hidden window still runs the game, at the longest step that keeps its time true, and draws one
    // frame in HIDDEN_DRAW_EVERY.
    static constexpr double HIDDEN_PERIOD = MAX_DELTA;
    static constexpr int HIDDEN_DRAW_EVERY = 4;
    // This many frames in a row much shorter than a refresh mean the swap does not wait, whatever the
    // driver said when vsync was set.
    static constexpr int SHORT_SWAPS_TO_DISTRUST = 10;

    explicit FramePacer(PaceClock& clock = PaceClock::system());

    // Waits until the frame's time has come, then says how long the last frame was and whether to draw.
    // A frame that begins late does not wait, and the next one is a whole period after it: no burst of
    // frames to catch up.
    PacedFrame begin_frame(const PaceInput& input);

    // True once the swap was seen not waiting for the display although vsync was on.
    bool vsync_distrusted() const { return vsync_distrusted_; }

  private:
    void wait_until(double deadline);

    PaceClock& clock_;
    double last_start_;
    double deadline_;
    // How early to wake before a deadline, learnt from how late the system's sleeps come back.
    double wake_margin_;
    int short_swaps_ = 0;
    bool vsync_distrusted_ = false;
    long hidden_frames_ = 0;
};

}  // namespace eng
