// A flow scene whose parts write every call into a timeline with the frame clock's time, and take as long
// to complete as the real parts do.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/data/record_value.h"
#include "game/flow/flow_scene.h"
#include "game/resources/patchwork_unlock_info_resource.h"
#include "game/services/save_data.h"

namespace test {

// The one list that all recorders of a scene write to, so calls to different parts keep their
// order. The recorders hold it by reference and it must outlive them and their running tasks.
struct Timeline {
    // Must be set before the first note or restart, which use it unchecked.
    eng::SceneTree* tree = nullptr;
    // The tree time that counts as 0.00: with an origin of 6.0, a call at 8.65 is noted as "2.65
    // ...".
    double origin = 0.0;
    std::vector<std::string> lines;

    void note(const std::string& what) {
        // Two decimals keep the rounding errors of summed frame times out of the compared text.
        lines.push_back(fmt::format("{:.2f} {}", tree->time() - origin, what));
    }
    // Notes the call and completes after `seconds`, as the part it stands for.
    eng::Task lasting(std::string what, double seconds) {
        // Noted before the wait, so a line carries the time at which the call starts, not the time
        // it completes.
        note(what);
        // A length of zero skips the wait altogether, so the caller goes on within the same frame
        // and its next line gets the same time.
        if (seconds > 0) co_await eng::wait(seconds);
    }
    // Does not end tasks that still wait: what their callers do next would be noted against the
    // new origin, so a jump should be done before this.
    void restart() {
        lines.clear();
        origin = tree->time();
    }
};

inline std::string secs(double seconds) { return fmt::format("{:.2f}", seconds); }
// Uses the text form that records store, so white reads as #FFFFFF in the expected lines.
inline std::string colour(const eng::Color& c) {
    return eng::RecordValue<eng::Color>::write(c).get<std::string>();
}
// A missing entry gets a text of its own, so a test can expect a call made without one.
inline std::string entry_name(const std::shared_ptr<game::PatchworkUnlockInfoResource>& e) {
    return e ? e->patchwork_name : "(none)";
}

// Calls that return a task can be waited for and take their time; void ones are just noted. Where
// the caller passes a duration it is both written into the line and used as the length, so a wrong
// value shows in the line and in the times after it.
struct RecordingTitle : game::TitleFlowGroup {
    explicit RecordingTitle(Timeline& t) : t(t) {}
    Timeline& t;
    void show_group() override { t.note("title.show_group"); }
    void hide_group() override { t.note("title.hide_group"); }
    void reset() override { t.note("title.reset"); }
    // The length is fixed, as the caller passes none: with the logo shown at 0.10, a caller that
    // waits goes on at 1.10.
    eng::Task show_logo(bool centered) override {
        return t.lasting(std::string("title.show_logo(") + (centered ? "true" : "false") + ")", 1.0);
    }
    eng::Task hide_logo() override { return t.lasting("title.hide_logo", 0.5); }
    void show_buttons() override { t.note("title.show_buttons"); }
    void hide_buttons() override { t.note("title.hide_buttons"); }
    eng::Task show_title_object(double s) override {
        return t.lasting("title.show_title_object(" + secs(s) + ")", s);
    }
    eng::Task hide_title_object(double s) override {
        return t.lasting("title.hide_title_object(" + secs(s) + ")", s);
    }
    eng::Task show_title_background(double s) override {
        return t.lasting("title.show_title_background(" + secs(s) + ")", s);
    }
    eng::Task hide_title_background(double s) override {
        return t.lasting("title.hide_title_background(" + secs(s) + ")", s);
    }
    eng::Task show_then_hide_title_background(double s) override {
        return t.lasting("title.show_then_hide_title_background(" + secs(s) + ")", s);
    }
    eng::Task dim_title_background(double s) override {
        return t.lasting("title.dim_title_background(" + secs(s) + ")", s);
    }
    eng::Task dim_title_background_from_clear(double s) override {
        return t.lasting("title.dim_title_background_from_clear(" + secs(s) + ")", s);
    }
    eng::Task undim_title_background(double s) override {
        return t.lasting("title.undim_title_background(" + secs(s) + ")", s);
    }
    // A duration of 0.00, as the jumps into a puzzle pass, completes without a frame in between.
    eng::Task change_background_color(eng::Color c, double s) override {
        return t.lasting("title.change_background_color(" + colour(c) + "," + secs(s) + ")", s);
    }
    void rotate_start() override { t.note("title.rotate_start"); }
    // Returns no task, so the duration is only noted and the caller cannot wait for the end.
    void rotate_stop(double s) override { t.note("title.rotate_stop(" + secs(s) + ")"); }
    eng::Task slide_to_patchwork(std::shared_ptr<game::PatchworkUnlockInfoResource> e, double s) override {
        return t.lasting("title.slide_to_patchwork(" + entry_name(e) + "," + secs(s) + ")", s);
    }
    eng::Task no_patchwork(double s) override { return t.lasting("title.no_patchwork(" + secs(s) + ")", s); }
};

struct RecordingPlay : game::PlayFlowGroup {
    explicit RecordingPlay(Timeline& t) : t(t) {}
    Timeline& t;
    // What new_patchwork answers; false lets a test act out a patchwork that could not be
    // prepared.
    bool prepares = true;
    // The mode that new_patchwork writes into the save; a test sets it before the call.
    game::GameMode mode = game::GameMode::REGULAR;
    void show_group() override { t.note("play.show_group"); }
    eng::Task hide_group() override { return t.lasting("play.hide_group", 0.0); }
    // Besides noting the call it changes the save, so a caller that reads the game mode right
    // after it finds the one the test chose.
    bool new_patchwork(std::shared_ptr<game::PatchworkUnlockInfoResource> e) override {
        t.note("play.new_patchwork(" + entry_name(e) + ")");
        // Without a save service the mode is skipped, and the call is still noted and answered.
        if (auto* save = game::SaveData::get()) save->data->get_expansion()->game_mode = mode;
        return prepares;
    }
    // Completes at once, so loading adds no time to the lines that follow, unlike showing and
    // freeing, which take 1 s each.
    eng::Task load_patchwork() override { return t.lasting("play.load_patchwork", 0.0); }
    eng::Task show_patchwork() override { return t.lasting("play.show_patchwork", 1.0); }
    eng::Task hide_and_free_patchwork() override { return t.lasting("play.hide_and_free_patchwork", 1.0); }
    void show_buttons() override { t.note("play.show_buttons"); }
    void hide_buttons() override { t.note("play.hide_buttons"); }
    void show_timer() override { t.note("play.show_timer"); }
    void hide_timer_and_objects() override { t.note("play.hide_timer_and_objects"); }
};

struct RecordingSuccess : game::SuccessFlowGroup {
    explicit RecordingSuccess(Timeline& t) : t(t) {}
    Timeline& t;
    // Can be set by a test. With 0.65 a flow that waits for it updates the counter at 0.65, and
    // hiding the group then ends at 1.65.
    double collect_seconds = 0.65;
    eng::Task show_group() override { return t.lasting("success.show_group", 2.0); }
    eng::Task collect_puzzle() override { return t.lasting("success.collect_puzzle", collect_seconds); }
    eng::Task hide_group() override { return t.lasting("success.hide_group", 1.0); }
};

struct RecordingCounter : game::PuzzleCountFlowGroup {
    explicit RecordingCounter(Timeline& t) : t(t) {}
    Timeline& t;
    // A caller that does not wait for the quarter second may note further lines at the same time
    // as this one.
    eng::Task show_group() override { return t.lasting("counter.show_group", 0.25); }
    eng::Task hide_group() override { return t.lasting("counter.hide_group", 0.25); }
    void update_puzzle_count() override { t.note("counter.update_puzzle_count"); }
};

struct RecordingPuzzle : game::PuzzleFlowGroup {
    explicit RecordingPuzzle(Timeline& t) : t(t) {}
    Timeline& t;
    // Makes show_group complete at once and open_failed report true. It is read at each call, so
    // it must be set before the jump reaches the puzzle.
    bool fails = false;
    // As long as the real intro.
    eng::Task show_group(std::string name, int pieces, bool replay) override {
        // The bool is written as a word, as in "puzzle.show_group(c,3,false)". A failed opening
        // has no intro to wait for, so the way back starts at the time of this line.
        return t.lasting(fmt::format("puzzle.show_group({},{},{})", name, pieces, replay), fails ? 0.0 : 2.5);
    }
    bool open_failed() const override { return fails; }
    eng::Task hide_group() override { return t.lasting("puzzle.hide_group", 1.0); }
    // As long as hide_group; only the noted name tells which of the two the flow chose.
    eng::Task hide_group_solved() override { return t.lasting("puzzle.hide_group_solved", 1.0); }
};

// One recorder stands for every menu: RecordingFlowScene::menu() sets the name that goes into the
// lines and selects the lengths.
struct RecordingMenu : game::MenuFlowGroup {
    explicit RecordingMenu(Timeline& t) : t(t) {}
    Timeline& t;
    std::string name;
    // How long each menu's show and hide take, by node name; a menu not named takes 1 s to show, 0.5 s to
    // hide.
    std::map<std::string, double, std::less<>> show_seconds;
    std::map<std::string, double, std::less<>> hide_seconds;
    // Name and length are read when the call is made, so a later change of `name` does not alter a
    // task that already runs.
    eng::Task show_group() override { return t.lasting(name + ".show_group", seconds(show_seconds, 1.0)); }
    eng::Task hide_group() override { return t.lasting(name + ".hide_group", seconds(hide_seconds, 0.5)); }
    // With {"GroupPuzzleSelect", 2.0} in show_seconds that menu takes 2 s to show, and others keep
    // the 1.0 passed as `otherwise`.
    double seconds(const std::map<std::string, double, std::less<>>& table, double otherwise) const {
        auto found = table.find(name);
        return found == table.end() ? otherwise : found->second;
    }
};

// No zoom returns a task: its duration appears in the line, but the flow has to get its own waits
// from elsewhere.
struct RecordingCamera : game::FlowCamera {
    explicit RecordingCamera(Timeline& t) : t(t) {}
    Timeline& t;
    void zoom_title_intro(double s) override { t.note("camera.zoom_title_intro(" + secs(s) + ")"); }
    void zoom_title(double s) override { t.note("camera.zoom_title(" + secs(s) + ")"); }
    void do_zoom_in(double s) override { t.note("camera.do_zoom_in(" + secs(s) + ")"); }
    void do_zoom_out(double s) override { t.note("camera.do_zoom_out(" + secs(s) + ")"); }
    void do_zoom_out_in(double s) override { t.note("camera.do_zoom_out_in(" + secs(s) + ")"); }
    void set_clear_color(const eng::Color& c) override {
        t.note("camera.set_clear_color(" + colour(c) + ")");
    }
};

// Music calls return at once, even a fade such as stop_music(2.00), so the flow's next line can
// carry the same time.
struct RecordingMusic : game::FlowMusic {
    explicit RecordingMusic(Timeline& t) : t(t) {}
    Timeline& t;
    void stop() override { t.note("music.stop"); }
    void stop_music(double s) override { t.note("music.stop_music(" + secs(s) + ")"); }
    void play_theme_music() override { t.note("music.play_theme_music"); }
    void play_gameplay_music() override { t.note("music.play_gameplay_music"); }
    void play_gameplay_speed_music() override { t.note("music.play_gameplay_speed_music"); }
    void play_success_music() override { t.note("music.play_success_music"); }
    void play_puzzle_music() override { t.note("music.play_puzzle_music"); }
};

// Owns one recorder for each part and hands them out through the FlowScene interface. A test that
// keeps a pointer to the scene can set fields such as puzzle_.fails between jumps.
struct RecordingFlowScene : game::FlowScene {
    explicit RecordingFlowScene(Timeline& t)
        : title_(t), play_(t), success_(t), counter_(t), puzzle_(t), menu_(t), camera_(t), music_(t) {}
    RecordingTitle title_;
    RecordingPlay play_;
    RecordingSuccess success_;
    RecordingCounter counter_;
    RecordingPuzzle puzzle_;
    RecordingMenu menu_;
    RecordingCamera camera_;
    RecordingMusic music_;
    game::TitleFlowGroup& title() override { return title_; }
    game::PlayFlowGroup& play() override { return play_; }
    game::SuccessFlowGroup& success() override { return success_; }
    game::PuzzleCountFlowGroup& counter() override { return counter_; }
    game::PuzzleFlowGroup& puzzle() override { return puzzle_; }
    // Each call renames the same object, so a reference from an earlier call changes with it:
    // after menu("A") and then menu("B"), showing the first notes "B.show_group". Ask for the menu
    // anew before each use.
    game::MenuFlowGroup& menu(std::string_view name) override {
        menu_.name = std::string(name);
        return menu_;
    }
    // None unless a test places a dialog.
    game::ConfirmFlowGroup* confirm_ = nullptr;
    // The dialog is not owned; a test that places one keeps it alive as long as the flow may ask.
    game::ConfirmFlowGroup* confirm() override { return confirm_; }
    game::FlowCamera& camera() override { return camera_; }
    game::FlowMusic& music() override { return music_; }
};

}  // namespace test
