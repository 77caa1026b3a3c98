/*
 * Works out how the window opens from plain values, keeping no state between calls. A fullscreen
 * record passes through place as it is; a windowed one must pass the size and position checks. If
 * either check fails, the default size is centred on the home display.
 */
#include "game/services/window_placement.h"

namespace game {

bool WindowPlacement::position_valid(const Stored& stored, const std::vector<Display>& displays) {
    if (stored.x == -1 || stored.y == -1) return false;
    for (const Display& d : displays) {
        // 64-bit sums: a stored coordinate near the int limit must not wrap into range.
        const long long left = stored.x, top = stored.y;
        const long long right = left + stored.width, bottom = top + stored.height;
        // With a single 1920x1080 display at 0,0, a 1280 wide window at x 700 ends at 1980 and
        // fails. An empty display list also yields false.
        if (left >= d.position.x && top >= d.position.y &&
            right <= static_cast<long long>(d.position.x) + d.size.x &&
            bottom <= static_cast<long long>(d.position.y) + d.size.y) {
            return true;
        }
    }
    return false;
}

eng::Vec2i WindowPlacement::centred(eng::Vec2i window_size, const Display& display) {
    return {display.position.x + (display.size.x - window_size.x) / 2,
            display.position.y + (display.size.y - window_size.y) / 2};
}

WindowPlacement::Result WindowPlacement::place(const Stored& stored, const std::vector<Display>& displays,
                                               const Display& home) {
    Result result;
    // Size and position go through unchecked here, even a position of -1.
    if (stored.fullscreen) {
        result.fullscreen = true;
        result.size = {stored.width, stored.height};
        result.position = {stored.x, stored.y};
        return result;
    }
    const bool size_ok = stored.width >= MIN_WIDTH && stored.height >= MIN_HEIGHT;
    if (size_ok && position_valid(stored, displays)) {
        result.size = {stored.width, stored.height};
        result.position = {stored.x, stored.y};
        return result;
    }
    result.restored = false;
    result.size = {DEFAULT_WIDTH, DEFAULT_HEIGHT};
    result.position = centred(result.size, home);
    return result;
}

}  // namespace game
