// The whole game on the built content with a headless display and no renderer: start, the title, and a
// play opened by the title's Play button, driven frame by frame with a fixed seed.
#pragma once

#include "tests/game/game_run.h"

namespace test {

class HeadlessGame : public GameRun {
  protected:
    // Through the intro to the title, then Play, until the play takes taps.
    void start_a_play() {
        ASSERT_TRUE(run_until([&] { return title()->button_play->is_visible_in_tree(); }, 8.0));
        run(0.5);
        click(title()->button_play->global_rect().center());
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 10.0));
        run(0.5);
    }
};

}  // namespace test
