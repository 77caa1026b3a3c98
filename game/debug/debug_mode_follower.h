// Makes a debug-only node follow the debug mode: released in other builds, otherwise shown while the mode
// is on. Shared by the debug strip and the readout.
#pragma once

namespace eng {
class CanvasItem;
}

namespace game {

// Call from the item's _ready; false when the item is being released.
bool follow_debug_mode(eng::CanvasItem& item);

}  // namespace game
