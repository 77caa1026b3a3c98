/*
 * Queues the node for release in a non-debug build; otherwise sets its visibility now and at each
 * mode change, hidden if there is no debug manager.
 */
#include "game/debug/debug_mode_follower.h"

#include "engine/core/canvas_item.h"
#include "engine/platform/os.h"
#include "game/services/debug_manager.h"

namespace game {

bool follow_debug_mode(eng::CanvasItem& item) {
    if (!eng::Os::is_debug_build()) {
        item.queue_free();
        return false;
    }
    DebugManager* debug = DebugManager::get();
    item.set_visible(debug != nullptr && debug->debug_mode);
    if (debug != nullptr) {
        debug->debug_mode_changed.connect(&item, [&item, debug] { item.set_visible(debug->debug_mode); });
    }
    return true;
}

}  // namespace game
