/*
 * Builds a focusable button under the parent, attaches the ButtonMinimum behaviour with the given
 * settings, and connects the handler through that behaviour rather than on the button itself.
 */
#include "game/widgets/text_button.h"

#include <utility>

#include "engine/ui/button.h"

namespace game {

eng::Button* add_text_button(eng::Control& parent, const std::string& name, ButtonMinimum::Settings settings,
                             eng::Node* owner, const std::function<void()>& handler) {
    auto* button = parent.add<eng::Button>(name);
    button->set_focus_mode(eng::Control::FocusMode::ALL);
    ButtonMinimum::attach(*button, std::move(settings))->connect_pressed(owner, handler);
    return button;
}

}  // namespace game
