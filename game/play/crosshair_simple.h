// The crosshair of touch builds: two antialiased circles, a dark outline under a white ring.
#pragma once

#include "game/play/crosshair.h"

namespace game {

class CrosshairSimple : public Crosshair {
  public:
    explicit CrosshairSimple(std::string name = "CrosshairSimple");

    // The strength last drawn; -1 when nothing has been drawn since the update last stopped.
    double prev_fade_drawn() const { return prev_fade_drawn_; }
    // Redraws asked for so far: the rings are rebuilt only when the strength moved.
    int redraw_count() const { return redraw_count_; }

    void _draw(eng::Canvas& canvas) override;

  protected:
    void fade_stepped() override;
    void processing_stopped() override;
    void settings_changed() override;
    void resized_rect() override;

  private:
    void queue_redraw();

    double prev_fade_drawn_ = -1.0;
    // The strength the rings are drawn at, taken when a redraw is asked for.
    double drawn_fade_ = 0.0;
    int redraw_count_ = 0;
};

}  // namespace game
