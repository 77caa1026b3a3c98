/*
 * Checks the choice between a stored window and a fresh centred one as a plain function call, with
 * no window or tree. Each call passes the stored state, the connected displays and the display to
 * centre on, and the result also says whether the stored state was kept.
 */
#include "game/services/window_placement.h"

#include <gtest/gtest.h>

namespace {

using game::WindowPlacement;
using Display = WindowPlacement::Display;
using Stored = WindowPlacement::Stored;

// A stored window is kept when it is at least 320x180 and lies wholly inside one display. Touching
// the edge is fine (0 + 1920 = 1920), one pixel more is not (921 + 1000 = 1921, 481 + 600 = 1081).
// Negative x is valid where a display covers it: -1000 lies in the left one, which spans -1280 to
// 0. The window at -400 reaches to 400, so neither display holds it whole. For the huge x, adding
// the width would pass the 32-bit limit, and it must still fall back.
TEST(WindowPlacementTest, StoredStatesAndTheirFallbacks) {
    const Display main{{0, 0}, {1920, 1080}};
    const Display left{{-1280, 0}, {1280, 1024}};
    const std::vector<Display> one{main};
    const std::vector<Display> two{main, left};
    const eng::Vec2i centred{320, 180};  // 1280x720 on 1920x1080

    const struct {
        const char* what;
        Stored stored;
        std::vector<Display> displays;
        bool fullscreen;
        eng::Vec2i size, position;
        bool restored;
    } cases[] = {
        {"placed windowed", {1000, 600, 50, 60, false}, one, false, {1000, 600}, {50, 60}, true},
        {"never placed", {1000, 600, -1, 60, false}, one, false, {1280, 720}, centred, false},
        {"y never placed", {1000, 600, 50, -1, false}, one, false, {1280, 720}, centred, false},
        {"exactly fits", {1920, 1080, 0, 0, false}, one, false, {1920, 1080}, {0, 0}, true},
        {"one pixel past the right edge",
         {1000, 600, 921, 0, false},
         one,
         false,
         {1280, 720},
         centred,
         false},
        {"one pixel past the bottom", {1000, 600, 0, 481, false}, one, false, {1280, 720}, centred, false},
        {"on a second display to the left",
         {800, 600, -1000, 100, false},
         two,
         false,
         {800, 600},
         {-1000, 100},
         true},
        {"left display gone", {800, 600, -1000, 100, false}, one, false, {1280, 720}, centred, false},
        {"straddles two displays", {800, 600, -400, 100, false}, two, false, {1280, 720}, centred, false},
        {"too small", {319, 600, 50, 60, false}, one, false, {1280, 720}, centred, false},
        {"too short", {800, 179, 50, 60, false}, one, false, {1280, 720}, centred, false},
        {"smallest size", {320, 180, 50, 60, false}, one, false, {320, 180}, {50, 60}, true},
        {"huge coordinates", {1000, 600, 2147483000, 0, false}, one, false, {1280, 720}, centred, false},
        {"fullscreen anywhere", {10, 10, -5000, -1, true}, one, true, {10, 10}, {-5000, -1}, true},
    };
    for (const auto& c : cases) {
        auto result = WindowPlacement::place(c.stored, c.displays, main);
        EXPECT_EQ(result.fullscreen, c.fullscreen) << c.what;
        // Fullscreen ignores the stored rectangle, so only windowed rows compare it.
        if (!c.fullscreen) {
            EXPECT_EQ(result.size, c.size) << c.what;
            EXPECT_EQ(result.position, c.position) << c.what;
        }
        EXPECT_EQ(result.restored, c.restored) << c.what;
    }
}

TEST(WindowPlacementTest, ResetWindowIsCentredOnTheDisplayThatShowsIt) {
    const Display second{{1920, 0}, {2560, 1440}};
    // The centring offset, (2560 - 1280) / 2 = 640 and (1440 - 720) / 2 = 360, is added to the
    // display's own origin, here x 1920.
    auto result = WindowPlacement::place(Stored{}, {second}, second);
    EXPECT_EQ(result.position, eng::Vec2i(1920 + 640, 360));
}

}  // namespace
