#include "game/widgets/flash_screen.h"

#include "engine/core/tween.h"

namespace game {

FlashScreen::FlashScreen(std::string name, eng::Color color) : eng::ColorRect(std::move(name), color) {
    // Covers the screen but never takes a tap from what it flashes over.
    set_mouse_filter(MouseFilter::IGNORE);
}

eng::Task FlashScreen::flash() {
    // Showing the panel must not start a second flash through its own visibility notice.
    showing_ = true;
    show();
    showing_ = false;
    set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto tween = create_tween();
    tween->tween_property<eng::Color>([this] { return modulate(); },
                                      [this](const eng::Color& c) { set_modulate(c); },
                                      eng::Color(1.0f, 1.0f, 1.0f, 0.0f), FLASH_DURATION);
    co_await tween->finished;
    hide();
}

void FlashScreen::_on_visibility_changed() {
    if (!showing_ && is_visible_in_tree()) flash();
}

}  // namespace game
