/*
 * Plays the screen transitions as coroutines: each jump looks up the live flow controller, then
 * hands it and the scene to a static coroutine that runs the steps in order. The caller string
 * picks the branch, and so which screen is taken down and how the next content is chosen. Awaited
 * steps hold the sequence, while steps merely called run alongside what follows. A play or puzzle
 * that cannot open ends in a helper that brings the title back. The jumps share the save and the
 * controller's current entry and background colour, and they emit game_active as a play starts or
 * ends.
 */
#include "game/flow/flow_controller_jumps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/flow/flow_controller.h"
#include "game/services/save_data.h"

namespace game {

namespace {

// White stands in while no expansion is presented.
eng::Color title_colour(const FlowController& flow) {
    return flow.current_expansion_set ? flow.current_expansion_set->color_title_background
                                      : eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// These names also serve as keys for scene.menu(). A menu missing from this list would match no
// branch in title_jump, and its group would not be hidden on the way back.
bool is_menu(const std::string& caller) {
    return caller == "GroupOptions" || caller == "GroupLanguage" || caller == "GroupCredits" ||
           caller == "GroupAchievements" || caller == "GroupPuzzleSelect";
}

// Without a save or an expansion the mode is REGULAR, which means the ordinary gameplay music and
// no timer.
GameMode current_game_mode() {
    SaveData* save = SaveData::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    return progress ? progress->game_mode : GameMode::REGULAR;
}

}  // namespace

FlowControllerJumps::FlowControllerJumps(std::unique_ptr<FlowScene> scene) : scene_(std::move(scene)) {}

// Only lengths wrapped in T shrink. Music fades, plain waits and bare lengths keep their time, so
// the start-up jump still waits 1.0 + 1.3 + 1.0 = 3.3 seconds with reduced motion on.
double FlowControllerJumps::T(double x) {
    SaveData* save = SaveData::get();
    return save && save->data && save->data->reduced_motion() ? REDUCED_MOTION_SECONDS : x;
}

FlowController* FlowControllerJumps::flow(const char* operation) {
    FlowController* flow = FlowController::get();
    if (flow == nullptr) eng::logf("{}: no flow controller in the tree", operation);
    return flow;
}

eng::Task FlowControllerJumps::jump_to_title(std::string caller) {
    FlowController* controller = flow("jump_to_title");
    if (controller == nullptr) return {};
    return title_jump(*controller, *scene_, std::move(caller));
}

eng::Task FlowControllerJumps::jump_to_game(std::string caller, std::string patchwork_name) {
    FlowController* controller = flow("jump_to_game");
    if (controller == nullptr) return {};
    return game_jump(*controller, *scene_, std::move(caller), std::move(patchwork_name));
}

eng::Task FlowControllerJumps::jump_to_success(std::string caller) {
    FlowController* controller = flow("jump_to_success");
    if (controller == nullptr) return {};
    return success_jump(*controller, *scene_);
}

// The caller is taken by value because the coroutine reads it after the calling function has
// returned. The flow and the scene are references and must outlive the jump.
eng::Task FlowControllerJumps::title_jump(FlowController& flow, FlowScene& scene, std::string caller) {
    scene.title().show_group();
    if (caller == "init") {
        if (!flow.camera_main) co_return;
        flow.flash();
        scene.music().stop();
        scene.camera().zoom_title_intro(T(3.0));
        scene.camera().set_clear_color(title_colour(flow));
        scene.title().reset();
        co_await eng::wait(1.0);
        scene.music().play_theme_music();
        co_await eng::wait(1.3);
        co_await eng::wait(1.0);
        // Start-up forgets the last entry, so the first draw has nothing to avoid repeating.
        flow.current_patchwork_info = nullptr;
    } else if (caller == "GroupGame") {
        scene.camera().do_zoom_out(1.0);
        scene.music().stop_music(0.5);
        // Listeners hear that the play is over before its patchwork is freed below.
        flow.game_active.emit(false);
        scene.play().hide_buttons();
        scene.title().show_title_object(1.0);
        co_await scene.play().hide_and_free_patchwork();
        // The collage and the camera move start only once the patchwork is gone, because the step
        // above is awaited.
        scene.title().show_title_background(T(2.0));
        scene.camera().zoom_title(T(2.0));
        scene.camera().set_clear_color(title_colour(flow));
        co_await scene.play().hide_group();
        scene.music().play_theme_music();
        scene.title().rotate_start();
        co_await scene.title().no_patchwork(T(2.0));
    } else if (is_menu(caller)) {
        co_await scene.menu(caller).hide_group();
    } else if (caller == "GroupPuzzleGame") {
        scene.music().play_theme_music();
        scene.title().undim_title_background(1.0);
        co_await scene.puzzle().hide_group();
    } else if (caller == "GroupPuzzleGame.Final") {
        // The solve has undimmed the collage already.
        scene.music().play_theme_music();
        co_await scene.puzzle().hide_group_solved();
    } else if (caller == "GroupPuzzleGame.Solved") {
        scene.music().play_theme_music();
        // Unlike the final puzzle, an ordinary solve leaves the collage dimmed, so it is undimmed
        // here.
        scene.title().undim_title_background(1.0);
        co_await scene.puzzle().hide_group_solved();
    }
    // Every branch that runs to its end meets here. The logo is awaited first, so the buttons that
    // lead to other jumps appear only when it is in place.
    co_await scene.title().show_logo(false);
    scene.title().show_buttons();
    scene.counter().show_group();
}

// Works in three stages: leave the caller's screen, choose a patchwork and slide to it, then load
// and show it. A caller not named in the first stage skips it and gets a drawn patchwork.
eng::Task FlowControllerJumps::game_jump(FlowController& flow, FlowScene& scene, std::string caller,
                                         std::string patchwork_name) {
    // Leaving the caller.
    if (caller == "GroupSuccess") {
        scene.music().stop_music(3.3);
        co_await scene.success().collect_puzzle();
        // The counter has been up since success_jump. It is refreshed between collecting the
        // pieces and hiding, so the new total is seen before it goes.
        scene.counter().update_puzzle_count();
        co_await scene.success().hide_group();
        co_await scene.counter().hide_group();
        scene.title().show_group();
        scene.title().show_title_object(1.0);
        // Awaited so that the old patchwork is freed before new_patchwork prepares the next one.
        co_await scene.play().hide_and_free_patchwork();
    } else if (caller == "GroupTitle") {
        scene.music().stop_music(2.25);
        scene.title().hide_buttons();
        scene.counter().hide_group();
        co_await scene.title().hide_logo();
        scene.title().rotate_stop(T(0.5));
    } else if (caller == "GroupPuzzleGame") {
        scene.music().stop_music(2.0);
        scene.title().undim_title_background(0.75);
        co_await scene.puzzle().hide_group_solved();
        scene.title().rotate_stop(T(0.5));
    }

    scene.play().show_group();

    // Choosing the patchwork and sliding in.
    if (caller == "GroupSuccess") {
        // The collage is not up after a play, so it comes and goes within this slide. From the
        // title it is already showing and only has to hide, in half the time.
        scene.title().show_then_hide_title_background(T(4.0));
        // The order matters: the selection sets current_patchwork_info, which new_patchwork then
        // reads. When the selection fails, the short circuit keeps new_patchwork from running on
        // the previous entry.
        if (!flow.select_new_patchwork_and_background_color() ||
            !scene.play().new_patchwork(flow.current_patchwork_info)) {
            co_await back_to_title(flow, scene);
            co_return;
        }
        scene.camera().do_zoom_out_in(T(4.0));
        scene.title().show_group();
        scene.camera().set_clear_color(title_colour(flow));
        // The colour change takes the first half of the slide: 2 seconds of 4, or 0.005 of 0.01
        // with reduced motion.
        scene.title().change_background_color(flow.current_patchwork_bg_color, T(4.0) * 0.5);
        co_await scene.title().slide_to_patchwork(flow.current_patchwork_info, T(4.0));
    } else {
        scene.title().hide_title_background(T(2.0));
        std::string name;
        if (caller == "GroupPuzzleGame") {
            SaveData* save = SaveData::get();
            // A solved puzzle leads into the patchwork it has just unlocked. With no save the name
            // stays empty, which means a weighted draw.
            name = save ? save->last_unlocked_patchwork_name : "";
        } else if (caller == "GroupTitle") {
            name = patchwork_name;
        }
        if (!flow.select_new_patchwork_and_background_color(name) ||
            !scene.play().new_patchwork(flow.current_patchwork_info)) {
            co_await back_to_title(flow, scene);
            co_return;
        }
        scene.camera().do_zoom_in(T(2.0));
        scene.title().show_group();
        scene.title().change_background_color(flow.current_patchwork_bg_color, 0.0);
        co_await scene.title().slide_to_patchwork(flow.current_patchwork_info, T(2.0));
    }

    // Into the play.
    co_await eng::next_frame();
    co_await scene.play().load_patchwork();
    // Read once, so the music here and the timer below agree even if the save changes while the
    // patchwork is being shown.
    const GameMode mode = current_game_mode();
    if (mode == GameMode::REGULAR) {
        scene.music().play_gameplay_music();
    } else {
        scene.music().play_gameplay_speed_music();
    }
    scene.camera().set_clear_color(flow.current_patchwork_bg_color);
    scene.title().hide_title_object(1.0);
    co_await scene.play().show_patchwork();
    scene.title().hide_group();
    if (mode == GameMode::SPEED) scene.play().show_timer();
    scene.play().show_buttons();
    // Emitted last, when the patchwork and the buttons are up, so listeners do not take the
    // transition for play.
    flow.game_active.emit(true);
}

// Undoes what game_jump has done by the time it fails: the play group is showing and the title's
// logo and buttons are not. The jump has not yet emitted game_active as true, so there is no play
// to end here.
eng::Task FlowControllerJumps::back_to_title(FlowController& flow, FlowScene& scene) {
    eng::log("jump_to_game: no patchwork could be prepared; back to the title");
    co_await scene.play().hide_group();
    scene.camera().zoom_title(T(2.0));
    scene.camera().set_clear_color(title_colour(flow));
    scene.title().show_group();
    scene.title().show_title_background(T(2.0));
    scene.title().rotate_start();
    scene.title().no_patchwork(T(2.0));
    co_await scene.title().show_logo(false);
    scene.title().show_buttons();
    scene.counter().show_group();
}

eng::Task FlowControllerJumps::success_jump(FlowController& flow, FlowScene& scene) {
    scene.music().stop_music(0.5);
    flow.game_active.emit(false);
    scene.play().hide_buttons();
    co_await eng::wait(1.0);
    scene.camera().do_zoom_out(1.0);
    scene.music().play_success_music();
    scene.counter().show_group();
    co_await scene.success().show_group();
    // The timer and objects stay until the success screen has finished coming in. The patchwork
    // itself is kept, and the jump that leaves the success screen frees it.
    scene.play().hide_timer_and_objects();
}

eng::Task FlowControllerJumps::jump_to_puzzle_game(std::string caller, std::string patchwork_name,
                                                   int pieces) {
    FlowController* controller = flow("jump_to_puzzle_game");
    if (controller == nullptr) return {};
    return puzzle_jump(*controller, *scene_, std::move(caller), std::move(patchwork_name), pieces);
}

// Decides what to open, leaves the caller's screen, then checks the choice again before opening,
// since the save may have changed during the awaits.
eng::Task FlowControllerJumps::puzzle_jump(FlowController& flow, FlowScene& scene, std::string caller,
                                           std::string patchwork_name, int pieces) {
    SaveData* save = SaveData::get();
    SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
    // What opens is read once, as the jump starts: a cloud merge during the transition must not change it.
    std::string name;
    int count = 0;
    bool replay = false;
    if (caller == "GroupTitle.final") {
        name = "final";
        count = 9;
        replay = true;
    } else if (caller == "GroupPuzzleSelect") {
        if (progress) {
            name = progress->puzzle_game_patchwork;
            count = progress->puzzle_game_pieces;
        }
        // Set even without progress. The name is then empty, and the check further down returns to
        // the title.
        replay = true;
    } else if (caller == "GroupTitle" && !patchwork_name.empty() && pieces >= 0) {
        // Needs both a name and a piece count of 0 or more. With the default count of -1, a named
        // request from the title falls through to the next entry to unlock.
        name = patchwork_name;
        count = pieces;
    } else if (auto next = flow.get_next_patchwork_to_unlock()) {
        name = next->patchwork_name;
        count = next->puzzle_pieces;
    }

    if (caller == "GroupTitle" || caller == "GroupTitle.final") {
        scene.music().stop_music(2.0);
        scene.title().hide_buttons();
        scene.title().hide_logo();
        scene.title().change_background_color(title_colour(flow), 0.0);
        scene.title().dim_title_background(1.0);
        co_await eng::wait(0.1);
    } else if (caller == "GroupSuccess") {
        co_await scene.success().collect_puzzle();
        scene.counter().update_puzzle_count();
        co_await scene.success().hide_group();
        scene.title().show_group();
        scene.title().show_title_object(1.0);
        co_await scene.play().hide_and_free_patchwork();
        scene.title().change_background_color(title_colour(flow), 0.0);
        // After a play the collage is clear, so it fades in directly to its dimmed state instead
        // of dimming from full view.
        scene.title().dim_title_background_from_clear(T(2.0));
        scene.camera().zoom_title(T(2.0));
        scene.camera().set_clear_color(title_colour(flow));
        // The play group goes too, because a puzzle follows; game_jump keeps it for the next
        // patchwork.
        co_await scene.play().hide_group();
        scene.title().rotate_start();
        co_await scene.title().no_patchwork(T(2.0));
        co_await eng::wait(0.1);
    } else if (caller == "GroupPuzzleSelect") {
        scene.music().stop_music(2.5);
        co_await scene.menu(caller).hide_group();
        scene.title().change_background_color(title_colour(flow), 0.0);
        scene.title().dim_title_background(1.0);
        co_await eng::wait(0.1);
    }

    // Fetched again because a cloud merge during the awaits may have replaced the data the earlier
    // pointer refers to.
    progress = save && save->data ? save->data->get_expansion() : nullptr;
    // If the next entry was chosen at the start and a merge has unlocked it since, there is
    // nothing left to win. A replay skips the check, which would otherwise refuse a patchwork
    // already unlocked.
    const bool unlocked_meanwhile =
        !replay && progress &&
        std::find(progress->patchworks_unlocked.begin(), progress->patchworks_unlocked.end(), name) !=
            progress->patchworks_unlocked.end();
    if (name.empty() || unlocked_meanwhile) {
        eng::logf("jump_to_puzzle_game: no puzzle to open ({}); back to the title",
                  name.empty() ? "nothing is left to unlock" : name + " is unlocked already");
        co_await unopened_puzzle_to_title(flow, scene);
        co_return;
    }
    co_await scene.puzzle().show_group(name, count, replay);
    // Asked only after show_group has finished, when the outcome of opening is known.
    if (scene.puzzle().open_failed()) {
        co_await unopened_puzzle_to_title(flow, scene);
        co_return;
    }
    scene.music().play_puzzle_music();
    scene.counter().hide_group();
}

// Lighter than back_to_title: every way here already has the title group and camera in place, so
// only the music, collage, logo, buttons and counter come back.
eng::Task FlowControllerJumps::unopened_puzzle_to_title(FlowController& flow, FlowScene& scene) {
    scene.music().play_theme_music();
    scene.title().undim_title_background(1.0);
    co_await scene.title().show_logo(false);
    scene.title().show_buttons();
    scene.counter().show_group();
}

eng::Task FlowControllerJumps::jump_to_achievements(std::string caller) {
    FlowController* controller = flow("jump_to_achievements");
    if (controller == nullptr) return {};
    return achievements_jump(*controller, *scene_);
}

eng::Task FlowControllerJumps::achievements_jump(FlowController& flow, FlowScene& scene) {
    scene.counter().hide_group();
    scene.title().hide_buttons();
    co_await scene.title().hide_logo();
    // Not awaited, so the jump ends while the screen is still coming in. The way back is
    // title_jump, through is_menu.
    scene.menu("GroupAchievements").show_group();
}

// Undims at the moment of the solve, ahead of any jump, which is why title_jump leaves that step
// out for "GroupPuzzleGame.Final".
void FlowControllerJumps::final_puzzle_just_solved() { scene_->title().undim_title_background(2.0); }

}  // namespace game
