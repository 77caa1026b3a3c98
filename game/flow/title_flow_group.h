// What the jumps call on the title group: its facade over the logo, the buttons and the title collage.
// Every operation of this base does nothing, so a scene without a title group lets the jumps run on.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/task.h"

namespace game {

class PatchworkUnlockInfoResource;

class TitleFlowGroup {
  public:
    virtual ~TitleFlowGroup() = default;
    virtual void show_group() {}
    virtual void hide_group() {}
    // Logo, buttons and interface hidden, collage shown.
    virtual void reset() {}
    // Completes when the logo has faded in and moved to its place (1 s).
    virtual eng::Task show_logo(bool centered) { return {}; }
    // Completes when the logo has faded out (0.5 s), at once when it is hidden already.
    virtual eng::Task hide_logo() { return {}; }
    virtual void show_buttons() {}
    virtual void hide_buttons() {}
    virtual eng::Task show_title_object(double seconds) { return {}; }
    virtual eng::Task hide_title_object(double seconds) { return {}; }
    virtual eng::Task show_title_background(double seconds) { return {}; }
    virtual eng::Task hide_title_background(double seconds) { return {}; }
    virtual eng::Task show_then_hide_title_background(double seconds) { return {}; }
    virtual eng::Task dim_title_background(double seconds) { return {}; }
    virtual eng::Task dim_title_background_from_clear(double seconds) { return {}; }
    virtual eng::Task undim_title_background(double seconds) { return {}; }
    // The cover's colour, at once for 0 seconds, else after that long.
    virtual eng::Task change_background_color(eng::Color color, double seconds) { return {}; }
    virtual void rotate_start() {}
    // Starts the turn back to upright without waiting for it.
    virtual void rotate_stop(double seconds) {}
    // Completes when the collage has slid to the entry's title object.
    virtual eng::Task slide_to_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry, double seconds) {
        return {};
    }
    // Completes when the collage is back in its pose at rest.
    virtual eng::Task no_patchwork(double seconds) { return {}; }
};

}  // namespace game
