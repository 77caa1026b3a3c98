/*
 * Shows whole seconds as minutes and seconds in a label that lets the pointer through, setting the
 * text only when it differs.
 */
#include "game/play/countdown_label.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

CountdownLabel::CountdownLabel() : eng::Label("TimerLabel") {
    set_mouse_filter(MouseFilter::IGNORE);
    set_time(0);
}

std::string CountdownLabel::format_time(int seconds) {
    // Negative time shows as 0:00; 65 gives 1:05, and minutes run on past an hour, so 3600 gives
    // 60:00.
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void CountdownLabel::set_time(int seconds) {
    std::string text = format_time(seconds);
    if (text != this->text()) set_text(std::move(text));
}

}  // namespace game
