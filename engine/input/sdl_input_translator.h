// Turns SDL's events into the engine's input events: touches with small finger indexes, the mouse as
// finger 0, keys with repeats, and game controllers' buttons and axes, all positions in visible-area units.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/window_to_visible.h"

union SDL_Event;

namespace eng {

class SdlInputTranslator {
  public:
    using Events = std::vector<std::unique_ptr<InputEvent>>;

    SdlInputTranslator() = default;
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // The display service's mapping from window pixels to the visible area; it changes with the window.
    void set_mapping(const WindowToVisible& mapping) { mapping_ = mapping; }
    const WindowToVisible& mapping() const { return mapping_; }

    // The engine events of one SDL event; none for events that are not input.
    Events translate(const SDL_Event& event);
    // Every touch still down ends as cancelled (the window lost the focus).
    Events cancel_touches();
    // Fingers down now, the mouse's finger 0 included.
    int fingers_down() const { return static_cast<int>(fingers_.size()) + (mouse_finger_ ? 1 : 0); }

  private:
    int claim_finger();
    void touch_event(const SDL_Event& event, Events& out);
    void mouse_event(const SDL_Event& event, Events& out);
    void controller_event(const SDL_Event& event, Events& out);

    WindowToVisible mapping_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> finger index
    std::map<int, Vec2> finger_positions_;
    bool mouse_finger_ = false;  // the left button holds finger 0
    Vec2 mouse_position_{0.0f};
};

}  // namespace eng
