// The full-screen flash of the overlay layer: shown at full strength, it fades out over a second and hides.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/ui/color_rect.h"
#include "game/flow/flash_screen_protocol.h"

namespace game {

class FlashScreen : public eng::ColorRect, public FlashScreenProtocol {
  public:
    static constexpr double FLASH_DURATION = 1.0;

    explicit FlashScreen(std::string name = "FlashScreen",
                         eng::Color color = eng::Color(1.0f, 1.0f, 1.0f, 1.0f));

    // Completes when the panel is hidden again. A flash started during another restarts the fade; the panel
    // hides when the earlier one ends.
    eng::Task flash() override;
    // Flashes when the panel has become visible; the overlay connects it to the panel's showing.
    void _on_visibility_changed();

  private:
    bool showing_ = false;
};

}  // namespace game
