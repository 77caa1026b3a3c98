/*
 * Binds the five window values directly to their members, with no setters or range checks on the
 * way.
 */
#include "game/resources/window_settings.h"

namespace game {

std::vector<eng::RecordField> WindowSettings::describe() {
    using R = WindowSettings;
    return {eng::field("width", &R::width), eng::field("height", &R::height), eng::field("x", &R::x),
            eng::field("y", &R::y), eng::field("fullscreen", &R::fullscreen)};
}

}  // namespace game
