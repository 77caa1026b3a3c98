/*
 * Holds the debug switch, toggled by an input action and announced through a signal. Outside debug
 * builds the node removes itself when ready.
 */
#include "game/services/debug_manager.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/os.h"
#include "game/game_arguments.h"

namespace game {

namespace {
DebugManager* instance = nullptr;
}

DebugManager::DebugManager() : eng::Node("DebugManager") {}

DebugManager::~DebugManager() {
    if (instance == this) instance = nullptr;
}

DebugManager* DebugManager::get() { return instance; }

void DebugManager::_enter_tree() { instance = this; }

void DebugManager::_exit_tree() {
    if (instance == this) instance = nullptr;
}

void DebugManager::_ready() {
    if (!eng::Os::is_debug_build()) {
        // queue_free deletes later, so the pointer is cleared now to make get return null at once.
        if (instance == this) instance = nullptr;
        queue_free();
        return;
    }
    // Captures show the game as players see it.
    debug_mode = !is_capture_run();
}

void DebugManager::_input(eng::InputEvent& event) {
    // A node waiting for deletion may still receive input.
    if (is_queued_for_deletion() || !eng::InputMap::global().event_is_action_pressed(event, "toggle_debug"))
        return;
    debug_mode = !debug_mode;
    // Emitted after the flip, so listeners read the new value.
    debug_mode_changed.emit();
    if (tree() != nullptr) tree()->set_input_as_handled();
}

}  // namespace game
