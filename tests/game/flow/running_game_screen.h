// The whole game in an offscreen window with a fixed seed and frame step, and what its tests use of it: the
// play's objects found by taps as a player makes them, and the frame drawn to build/screens.
#pragma once

#include "engine/ui/label.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/title/button_play_vbox.h"
#include "game/title/title_background.h"
#include "tests/game/game_run.h"

namespace test {

class RunningGameScreen : public GameRun {
  protected:
    RunningGameScreen() : RunningGameScreen(eng::Vec2i{1280, 720}) {}
    // A window of another shape; the design viewport stays the project's.
    explicit RunningGameScreen(eng::Vec2i window) : GameRun(window, true) {}

    // Whether a screen point lies on a name of the object list, which takes presses for itself.
    bool under_the_list(eng::Vec2 at) {
        for (const game::ObjectListItem* item : play()->object_list->items()) {
            if (item->is_visible_in_tree() && item->global_rect().grow(4.0f).has_point(at)) return true;
        }
        return false;
    }
    // Taps every object of the play where the camera shows it, first scrolled into the middle where it
    // lies off the screen or under the list; the play ends with the last.
    int find_everything() {
        int taps = 0;
        while (!play()->are_all_objects_found() && taps < 200) {
            const eng::Vec2 world = play()->get_next_object_world_position();
            const eng::Vec2 at = camera()->world_to_screen(world);
            const eng::Rect2 screen(eng::Vec2(8.0f), display_->visible_size() - eng::Vec2(16.0f));
            if (!screen.has_point(at) || under_the_list(at)) {
                camera()->do_scroll(world, 0.01);
                run(0.1);
            }
            tap(camera()->world_to_screen(world));
            ++taps;
            run(1.05);  // taps are locked for a second after each
        }
        return taps;
    }
};

}  // namespace test
