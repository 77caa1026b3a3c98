/*
 * Sizes the panel from its first child control and centres that child again whenever the panel or
 * the child's layout changes.
 */
#include "game/play/padded_panel.h"

namespace game {

PaddedPanel::PaddedPanel(std::string name, eng::Vec2 padding)
    : eng::Panel(std::move(name)), padding_(padding) {}

eng::Control* PaddedPanel::content() const {
    for (const auto& child : children()) {
        if (auto* control = dynamic_cast<eng::Control*>(child.get())) return control;
    }
    return nullptr;
}

eng::Vec2 PaddedPanel::get_minimum_size() const {
    eng::Control* c = content();
    // Without content the panel still asks for its padding.
    return (c != nullptr ? c->get_combined_minimum_size() : eng::Vec2(0.0f)) + padding_;
}

void PaddedPanel::place() {
    eng::Control* c = content();
    if (c == nullptr) return;
    eng::Vec2 inner = c->get_combined_minimum_size();
    // The spare room is halved: a panel 100 wide around content 60 wide puts it at x = 20.
    c->set_rect({(size() - inner) * 0.5f, inner});
}

void PaddedPanel::_size_changed() { place(); }

void PaddedPanel::_child_layout_changed(eng::Control*) {
    update_minimum_size();
    place();
}

}  // namespace game
