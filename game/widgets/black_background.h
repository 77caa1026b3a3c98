// A plain backdrop panel that opens sideways to its full width and closes again (behind the credits and the
// success screen's texts); its colour comes from its scene.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/ui/color_rect.h"

namespace game {

class BlackBackground : public eng::ColorRect {
  public:
    explicit BlackBackground(std::string name = "BlackBackground",
                             eng::Color color = eng::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // The width when open.
    float target_width = 800.0f;
    // The height kept while it opens and closes.
    float minimum_height = 0.0f;
    // Seconds to open or to close.
    float animation_duration = 1.0f;

    // Shows the backdrop and opens it; completes when it is open.
    eng::Task show_background();
    // Closes the backdrop, then hides it; completes when it is hidden.
    eng::Task hide_background();

  private:
    void set_progress(double progress);
};

}  // namespace game
