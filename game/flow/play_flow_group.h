// What the jumps call on the play group. Every operation of this base does nothing, so a scene without a
// play group lets the jumps run on.
#pragma once

#include <memory>

#include "engine/core/task.h"

namespace game {

class PatchworkUnlockInfoResource;

class PlayFlowGroup {
  public:
    virtual ~PlayFlowGroup() = default;
    virtual void show_group() {}
    // Also hides its buttons, object list and countdown.
    virtual eng::Task hide_group() { return {}; }
    // Prepares the play of the entry; false when nothing can be asked.
    virtual bool new_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry) { return false; }
    // Builds the picture of the current entry.
    virtual eng::Task load_patchwork() { return {}; }
    // The picture fades in (1 s), then the object list shows.
    virtual eng::Task show_patchwork() { return {}; }
    // The list and countdown hidden, the picture faded out (1 s) and released.
    virtual eng::Task hide_and_free_patchwork() { return {}; }
    virtual void show_buttons() {}
    virtual void hide_buttons() {}
    virtual void show_timer() {}
    virtual void hide_timer_and_objects() {}
};

}  // namespace game
