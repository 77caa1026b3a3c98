// The jumps as timelines: every step of each caller's variant, at the time the frame clock reaches it.
#include <gtest/gtest.h>

#include "tests/game/flow/flow_jumps_fixture.h"

namespace {

using test::FlowJumpsTest;
using test::Lines;

// Plays jumps of the flow controller on a stepped frame clock and compares the whole list of
// recorded steps with their times, so an extra, missing, late or reordered step fails. A jump runs
// at once up to its first wait, and the rest follows as the clock is run on. One scene and one
// clock serve all cases of a table, so the timeline is restarted before each case. Longer expected
// lists are joined from parts that several roads share, such as the opening of a play.
TEST_F(FlowJumpsTest, StartUpTitle) {
    const struct {
        bool reduced;
        const char* intro;
    } cases[] = {{false, "3.00"}, {true, "0.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduced);
        reduced_motion(c.reduced);
        // The times in the expected lines count from here, and the lines of the case before are
        // dropped; without this the count of five below would fail in the second case.
        timeline.restart();
        frame->calls.clear();
        // Gives the jump something to clear. It has to be set again for each case, because the
        // jump of the case before has emptied it, and the check at the end would then prove
        // nothing.
        flow().current_patchwork_info =
            flow().get_patchwork_unlock_order("zandrel")->patchwork_unlock_order[0];
        eng::Task jump = flow().jump_to_title("init");
        // No frame has run yet, so these are the five steps stamped 0.00, from title.show_group to
        // title.reset.
        EXPECT_EQ(timeline.lines.size(), 5u) << "back to the caller at the first wait";
        // Stops one frame of 1/60 s short of 3.3 s, the moment the logo appears, to pin that the
        // patchwork is not dropped earlier.
        frame->tree->run_for(3.3 - 1.0 / 60);
        EXPECT_TRUE(flow().current_patchwork_info) << "kept until 3.3 s";
        // Brings the clock to about 5.28 s, past the last steps at 4.30 s.
        frame->tree->run_for(2.0);
        EXPECT_TRUE(jump.done());
        // The intro zoom shortens with reduced motion; the waits, logo and counter keep their length.
        EXPECT_EQ(timeline.lines, (Lines{"0.00 title.show_group", "0.00 music.stop",
                                         std::string("0.00 camera.zoom_title_intro(") + c.intro + ")",
                                         "0.00 camera.set_clear_color(#FFFFFF)", "0.00 title.reset",
                                         "1.00 music.play_theme_music", "3.30 title.show_logo(false)",
                                         "4.30 title.show_buttons", "4.30 counter.show_group"}));
        EXPECT_FALSE(flow().current_patchwork_info);
        // The flash is noted in the frame's calls and not in the timeline, so it is counted apart.
        // The calls were cleared at the start of the case, so one means once per jump.
        EXPECT_EQ(std::count(frame->calls.begin(), frame->calls.end(), "FlashScreen.flash"), 1);
    }
}

// Without a camera the jump ends after its first step and never reaches a wait, so it is done
// before any frame has run. The 5 s afterwards show that nothing was left to start later.
TEST_F(FlowJumpsTest, StartUpWithoutACameraOnlyShowsTheTitle) {
    flow().camera_main = nullptr;
    eng::Task jump = flow().jump_to_title("init");
    EXPECT_TRUE(jump.done());
    frame->tree->run_for(5.0);
    EXPECT_EQ(timeline.lines, (Lines{"0.00 title.show_group"}));
}

// With full motion the logo waits for the background: 1.00 s of zooming out plus 2.00 s of fading
// gives 3.00, and the buttons follow 1 s later at 4.00. With reduced motion the 0.01 s fade still
// costs a whole frame, so the logo comes at 1 + 1/60 s, written 1.02, and the buttons at 2.02.
TEST_F(FlowJumpsTest, FromAPlayBackToTheTitle) {
    const struct {
        bool reduced;
        Lines lines;
    } cases[] = {
        {false,
         {"0.00 title.show_group", "0.00 camera.do_zoom_out(1.00)", "0.00 music.stop_music(0.50)",
          "0.00 game_active(false)", "0.00 play.hide_buttons", "0.00 title.show_title_object(1.00)",
          "0.00 play.hide_and_free_patchwork", "1.00 title.show_title_background(2.00)",
          "1.00 camera.zoom_title(2.00)", "1.00 camera.set_clear_color(#FFFFFF)", "1.00 play.hide_group",
          "1.00 music.play_theme_music", "1.00 title.rotate_start", "1.00 title.no_patchwork(2.00)",
          "3.00 title.show_logo(false)", "4.00 title.show_buttons", "4.00 counter.show_group"}},
        // The picture still fades for 1 s, the collage is back a frame later, and the logo takes its 1 s.
        {true,
         {"0.00 title.show_group", "0.00 camera.do_zoom_out(1.00)", "0.00 music.stop_music(0.50)",
          "0.00 game_active(false)", "0.00 play.hide_buttons", "0.00 title.show_title_object(1.00)",
          "0.00 play.hide_and_free_patchwork", "1.00 title.show_title_background(0.01)",
          "1.00 camera.zoom_title(0.01)", "1.00 camera.set_clear_color(#FFFFFF)", "1.00 play.hide_group",
          "1.00 music.play_theme_music", "1.00 title.rotate_start", "1.00 title.no_patchwork(0.01)",
          "1.02 title.show_logo(false)", "2.02 title.show_buttons", "2.02 counter.show_group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduced);
        reduced_motion(c.reduced);
        timeline.restart();
        // The jump starts while the arguments are evaluated, directly after the restart, so its
        // first steps are stamped 0.00. The 5 s leave room for the last step at 4.00.
        EXPECT_EQ(drive(flow().jump_to_title("GroupGame"), 5.0), c.lines);
    }
}

// What differs by caller is the steps that close the old screen and the time until the logo; the
// buttons and the counter come 1 s after the logo in every case. A solved puzzle differs from its
// final form only in undimming the background. A caller without steps of its own, here
// "Elsewhere", goes straight to the logo at 0.00.
TEST_F(FlowJumpsTest, BackToTheTitleFromMenusAndPuzzles) {
    const Lines logo_after_half = {"0.50 title.show_logo(false)", "1.50 title.show_buttons",
                                   "1.50 counter.show_group"};
    const Lines logo_after_one = {"1.00 title.show_logo(false)", "2.00 title.show_buttons",
                                  "2.00 counter.show_group"};
    const struct {
        const char* caller;
        Lines steps;
        Lines end;
    } cases[] = {
        {"GroupOptions", {"0.00 GroupOptions.hide_group"}, logo_after_half},
        {"GroupLanguage", {"0.00 GroupLanguage.hide_group"}, logo_after_half},
        {"GroupCredits", {"0.00 GroupCredits.hide_group"}, logo_after_half},
        {"GroupAchievements", {"0.00 GroupAchievements.hide_group"}, logo_after_half},
        {"GroupPuzzleSelect", {"0.00 GroupPuzzleSelect.hide_group"}, logo_after_half},
        {"GroupPuzzleGame",
         {"0.00 music.play_theme_music", "0.00 title.undim_title_background(1.00)", "0.00 puzzle.hide_group"},
         logo_after_one},
        {"GroupPuzzleGame.Final",
         {"0.00 music.play_theme_music", "0.00 puzzle.hide_group_solved"},
         logo_after_one},
        {"GroupPuzzleGame.Solved",
         {"0.00 music.play_theme_music", "0.00 title.undim_title_background(1.00)",
          "0.00 puzzle.hide_group_solved"},
         logo_after_one},
        {"Elsewhere",
         {},
         {"0.00 title.show_logo(false)", "1.00 title.show_buttons", "1.00 counter.show_group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caller);
        timeline.restart();
        // Every way back shows the title group first, before the old screen is closed. For
        // "GroupOptions" the full list is this line, the menu's hide_group at 0.00, the logo at
        // 0.50, then the buttons and the counter at 1.50.
        Lines expected = {"0.00 title.show_group"};
        expected.insert(expected.end(), c.steps.begin(), c.steps.end());
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(drive(flow().jump_to_title(c.caller), 3.0), expected);
    }
}

// The steps of a play's opening once the slide has ended, `t` the time of the slide's end.
Lines into_the_play(double t, const char* colour, bool speed) {
    // The play is loaded one frame after the slide ends, and the title goes 1 s after that. For t
    // = 2.5 this gives 2.5167 and 3.5167, written 2.52 and 3.52. Both are computed from the
    // unrounded t, so rounding errors do not add up.
    const std::string a = test::secs(t + 1.0 / 60), b = test::secs(t + 1.0 / 60 + 1.0);
    // Steps with the same time still have a fixed order, because the lists are compared element by
    // element. The patchwork is loaded before it is shown, and the title's object starts to fade
    // just before that.
    Lines lines = {a + " play.load_patchwork",
                   a + (speed ? " music.play_gameplay_speed_music" : " music.play_gameplay_music"),
                   a + " camera.set_clear_color(" + colour + ")",
                   a + " title.hide_title_object(1.00)",
                   a + " play.show_patchwork",
                   b + " title.hide_group"};
    if (speed) lines.push_back(b + " play.show_timer");
    lines.push_back(b + " play.show_buttons");
    // The play becomes active last, once the title is gone and the buttons are up.
    lines.push_back(b + " game_active(true)");
    return lines;
}

// Takes the first list by value and appends to that copy, so a shared list such as slide_in can be
// used in several cases. Calls can be nested to chain three parts.
Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The slide starts at 0.50, after the logo's fade, and lasts 2.00 s, so the opening is counted
// from 2.5. With reduced motion the logo's half second stays, while the 0.01 s slide takes one
// frame; the opening is then counted from 0.5 + 1/60, which puts the loading at 0.53 and the
// buttons at 1.53.
TEST_F(FlowJumpsTest, FromTheTitleIntoAPlay) {
    const struct {
        bool reduced;
        bool speed;
        Lines lines;
    } cases[] = {
        {false, false,
         joined({"0.00 music.stop_music(2.25)", "0.00 title.hide_buttons", "0.00 counter.hide_group",
                 "0.00 title.hide_logo", "0.50 title.rotate_stop(0.50)", "0.50 play.show_group",
                 "0.50 title.hide_title_background(2.00)", "0.50 play.new_patchwork(a)",
                 "0.50 camera.do_zoom_in(2.00)", "0.50 title.show_group",
                 "0.50 title.change_background_color(#112233,0.00)", "0.50 title.slide_to_patchwork(a,2.00)"},
                into_the_play(2.5, "#112233", false))},
        // A speed play shows its countdown before its buttons.
        {false, true,
         joined({"0.00 music.stop_music(2.25)", "0.00 title.hide_buttons", "0.00 counter.hide_group",
                 "0.00 title.hide_logo", "0.50 title.rotate_stop(0.50)", "0.50 play.show_group",
                 "0.50 title.hide_title_background(2.00)", "0.50 play.new_patchwork(a)",
                 "0.50 camera.do_zoom_in(2.00)", "0.50 title.show_group",
                 "0.50 title.change_background_color(#112233,0.00)", "0.50 title.slide_to_patchwork(a,2.00)"},
                into_the_play(2.5, "#112233", true))},
        {true, false,
         joined({"0.00 music.stop_music(2.25)", "0.00 title.hide_buttons", "0.00 counter.hide_group",
                 "0.00 title.hide_logo", "0.50 title.rotate_stop(0.01)", "0.50 play.show_group",
                 "0.50 title.hide_title_background(0.01)", "0.50 play.new_patchwork(a)",
                 "0.50 camera.do_zoom_in(0.01)", "0.50 title.show_group",
                 "0.50 title.change_background_color(#112233,0.00)", "0.50 title.slide_to_patchwork(a,0.01)"},
                into_the_play(0.5 + 1.0 / 60, "#112233", false))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "reduced " << c.reduced << ", speed " << c.speed);
        // Motion and mode are both set for every case and before the jump, since the scene keeps
        // what the case before left in it.
        reduced_motion(c.reduced);
        scene->play_.mode = c.speed ? game::GameMode::SPEED : game::GameMode::REGULAR;
        timeline.restart();
        // The only name a caller may pass, and only the title's is read.
        EXPECT_EQ(drive(flow().jump_to_game("GroupTitle", "a"), 5.0), c.lines);
        EXPECT_EQ(flow().current_patchwork_info->patchwork_name, "a");
    }
}

TEST_F(FlowJumpsTest, FromTheSuccessScreenIntoTheNextPlay) {
    // Kept without times, because the same steps run at 2.90 in one case and at 2.25 in the other.
    const Lines slide_in = {"play.show_group",
                            "title.show_then_hide_title_background(4.00)",
                            "play.new_patchwork(b)",
                            "camera.do_zoom_out_in(4.00)",
                            "title.show_group",
                            "camera.set_clear_color(#FFFFFF)",
                            "title.change_background_color(#778899,2.00)",
                            "title.slide_to_patchwork(b,4.00)"};
    // Puts one time in front of each step, so at(2.9, slide_in) begins with "2.90
    // play.show_group".
    auto at = [](double t, const Lines& steps) {
        Lines out;
        for (const auto& s : steps) out.push_back(test::secs(t) + " " + s);
        return out;
    };
    const struct {
        const char* what;
        double collect;
        Lines lines;
    } cases[] = {
        {"a piece won", 0.65,
         joined(joined({"0.00 music.stop_music(3.30)", "0.00 success.collect_puzzle",
                        "0.65 counter.update_puzzle_count", "0.65 success.hide_group",
                        "1.65 counter.hide_group", "1.90 title.show_group",
                        "1.90 title.show_title_object(1.00)", "1.90 play.hide_and_free_patchwork"},
                       at(2.9, slide_in)),
                into_the_play(6.9, "#778899", false))},
        // No piece: the screen closes straight away.
        {"no piece", 0.0,
         joined(joined({"0.00 music.stop_music(3.30)", "0.00 success.collect_puzzle",
                        "0.00 counter.update_puzzle_count", "0.00 success.hide_group",
                        "1.00 counter.hide_group", "1.25 title.show_group",
                        "1.25 title.show_title_object(1.00)", "1.25 play.hide_and_free_patchwork"},
                       at(2.25, slide_in)),
                into_the_play(6.25, "#778899", false))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets how long the recording success screen takes to collect the piece, which the jump
        // waits out before it updates the counter.
        scene->success_.collect_seconds = c.collect;
        // "a" was just played; the draw must take "b", and its second colour is drawn.
        flow().current_patchwork_info =
            flow().get_patchwork_unlock_order("zandrel")->patchwork_unlock_order[0];
        // The draws happen inside the jump, so they are scripted before it starts, and anew for
        // each case. The 1 takes the second colour, which is why #778899 is expected in the slide
        // and in the opening.
        eng::RandomSource::global().script_ints({0, 1});
        timeline.restart();
        // No name is passed here, since from this caller the jump draws the patchwork itself. The
        // last step comes at about 7.92 s, within the 9 s.
        EXPECT_EQ(drive(flow().jump_to_game("GroupSuccess", ""), 9.0), c.lines);
    }
}

// The name in the save decides here, not the "ignored" passed by the caller and not a draw. The
// solved puzzle takes 1 s to leave, the slide runs from 1.00 to 3.00, and the play opens one frame
// later.
TEST_F(FlowJumpsTest, AfterAnUnlockingPuzzleThePatchworkJustUnlockedIsPlayed) {
    frame->save->last_unlocked_patchwork_name = "c";
    flow().current_patchwork_info = flow().get_patchwork_unlock_order("zandrel")->patchwork_unlock_order[2];
    EXPECT_EQ(
        drive(flow().jump_to_game("GroupPuzzleGame", "ignored"), 5.0),
        joined({"0.00 music.stop_music(2.00)", "0.00 title.undim_title_background(0.75)",
                "0.00 puzzle.hide_group_solved", "1.00 title.rotate_stop(0.50)", "1.00 play.show_group",
                "1.00 title.hide_title_background(2.00)", "1.00 play.new_patchwork(c)",
                "1.00 camera.do_zoom_in(2.00)", "1.00 title.show_group",
                "1.00 title.change_background_color(#AABBCC,0.00)", "1.00 title.slide_to_patchwork(c,2.00)"},
               into_the_play(3.0, "#AABBCC", false)));
}

// A failure is noticed at 0.50, when the title has already begun to leave, so the play group just
// shown is hidden again and the title is built up in the same frame. The logo does not wait for
// the 2 s background fade, and the buttons come 1 s later at 1.50. The jump still ends normally.
TEST_F(FlowJumpsTest, APatchworkThatCannotBePreparedBringsTheTitleBack) {
    const struct {
        const char* what;
        const char* name;
        bool prepares;
        Lines choice;
    } cases[] = {
        {"no such entry", "nowhere", true, {}},
        {"nothing to ask", "a", false, {"0.50 play.new_patchwork(a)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // True in the first case, so that the unknown name alone causes the return. That case
        // never gets as far as play.new_patchwork, while the second calls it and is turned down.
        scene->play_.prepares = c.prepares;
        timeline.restart();
        // Created inside the loop, so the message checked below has to come from this case.
        eng::LogCapture log;
        const Lines lines = drive(flow().jump_to_game("GroupTitle", c.name), 5.0);
        EXPECT_EQ(lines, joined(joined({"0.00 music.stop_music(2.25)", "0.00 title.hide_buttons",
                                        "0.00 counter.hide_group", "0.00 title.hide_logo",
                                        "0.50 title.rotate_stop(0.50)", "0.50 play.show_group",
                                        "0.50 title.hide_title_background(2.00)"},
                                       c.choice),
                                {"0.50 play.hide_group", "0.50 camera.zoom_title(2.00)",
                                 "0.50 camera.set_clear_color(#FFFFFF)", "0.50 title.show_group",
                                 "0.50 title.show_title_background(2.00)", "0.50 title.rotate_start",
                                 "0.50 title.no_patchwork(2.00)", "0.50 title.show_logo(false)",
                                 "1.50 title.show_buttons", "1.50 counter.show_group"}));
        EXPECT_TRUE(log.contains("jump_to_game: no patchwork could be prepared; back to the title"));
    }
}

// The buttons go at once, but the zoom out starts only at 1.00, together with the music, the
// counter and the success screen. The timer and the objects stay until the screen is fully open, 2
// s later at 3.00.
TEST_F(FlowJumpsTest, FromAPlayToTheSuccessScreen) {
    // The caller is not read; the zoom out waits 1 s, the success screen is awaited.
    EXPECT_EQ(
        drive(flow().jump_to_success("anyone"), 4.0),
        (Lines{"0.00 music.stop_music(0.50)", "0.00 game_active(false)", "0.00 play.hide_buttons",
               "1.00 camera.do_zoom_out(1.00)", "1.00 music.play_success_music", "1.00 counter.show_group",
               "1.00 success.show_group", "3.00 play.hide_timer_and_objects"}));
}

// Hiding the counter does not delay the rest: the buttons and the logo go in the same frame, and
// only the logo's half second comes before the list.
TEST_F(FlowJumpsTest, FromTheTitleIntoTheAchievementsList) {
    // The counter shrinks away alongside; the list's opening is started once the logo has gone, not awaited.
    EXPECT_EQ(drive(flow().jump_to_achievements("GroupTitle"), 0.75),
              (Lines{"0.00 counter.hide_group", "0.00 title.hide_buttons", "0.00 title.hide_logo",
                     "0.50 GroupAchievements.show_group"}));
}

}  // namespace
