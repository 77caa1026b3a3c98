/*
 * Turns whole seconds into clock text and gives each new value near the end a sound and a colour.
 */
#include "game/widgets/timer_label.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/widgets/widget_services.h"

namespace game {

TimerLabel::TimerLabel(std::string name, std::string text) : eng::Label(std::move(name), std::move(text)) {}

std::string TimerLabel::format_time(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void TimerLabel::set_time(int time, bool flash) {
    time = std::max(time, 0);
    // A repeated value stops here, so calling this several times within one second plays the sound
    // once.
    if (time == time_on_the_clock) return;
    set_text(format_time(time));
    if (time <= FLASH_FROM_SECONDS && flash) {
        WidgetServices::get().play_sound("timer");
        // Even seconds are red and odd ones white: 10 red, 9 white, 8 red.
        set_modulate(time % 2 == 0 ? eng::Color(1.0f, 0.0f, 0.0f, 1.0f) : eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        set_modulate(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    time_on_the_clock = time;
}

}  // namespace game
