// The saved state of the desktop window: size, position and fullscreen mode.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/record_base.h"

namespace game {

class WindowSettings : public eng::RecordBase<WindowSettings> {
  public:
    static constexpr std::string_view TYPE = "WindowSettings";
    static std::vector<eng::RecordField> describe();

    // Opens fullscreen by default on platforms whose players expect it.
    explicit WindowSettings(bool fullscreen_by_default = false) : fullscreen(fullscreen_by_default) {}

    int width = 1280;
    int height = 720;
    // -1: never placed.
    int x = -1;
    int y = -1;
    bool fullscreen = false;
};

}  // namespace game
