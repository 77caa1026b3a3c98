// Turns pushes of the left stick and of the triggers into one-shot navigation and zoom actions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

class JoystickInputEvents : public eng::Node {
  public:
    static constexpr float RESET_MAGNITUDE = 0.25f;
    static constexpr float MOVE_MAGNITUDE = 0.85f;

    JoystickInputEvents();

    // One frame of the translation: the stick vector (y downward) and the trigger axis (right minus
    // left); gives the actions to send, the stick's first.
    std::vector<std::string> translate(eng::Vec2 stick, float trigger_axis);

    // Injects a press of the action and right after it its release.
    void send_event(const std::string& action);

    void _process(double delta) override;

  private:
    bool stick_armed_ = true;
    bool triggers_armed_ = true;
};

}  // namespace game
