// Where the desktop window opens, from the stored settings and the connected displays.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

class WindowPlacement {
  public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    // A stored size smaller than this cannot show the game; it falls back to the default.
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 180;

    // A display's usable area in global desktop coordinates.
    struct Display {
        eng::Vec2i position{0, 0};
        eng::Vec2i size{0, 0};
    };
    struct Stored {
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        int x = -1;
        int y = -1;
        bool fullscreen = false;
    };
    struct Result {
        bool fullscreen = false;
        eng::Vec2i size{DEFAULT_WIDTH, DEFAULT_HEIGHT};
        eng::Vec2i position{0, 0};
        // False when the stored state was dropped for the default one.
        bool restored = true;
    };

    // `home` is the display that shows the window now, where a reset window is centred.
    static Result place(const Stored& stored, const std::vector<Display>& displays, const Display& home);

    // The whole window lies on one display; -1 in either coordinate means "never placed".
    static bool position_valid(const Stored& stored, const std::vector<Display>& displays);

    static eng::Vec2i centred(eng::Vec2i window_size, const Display& display);
};

}  // namespace game
