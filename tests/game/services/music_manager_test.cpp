/*
 * Checks which track plays and how its volume moves over time: fades in and out, fades that
 * interrupt each other, pausing, the music setting and random track lists. The tests start music
 * on a manager inside a running frame, advance the manual clock in steps of 0.01 seconds and read
 * volume, position and track in between.
 */
#include "game/services/music_manager.h"

#include <gtest/gtest.h>

#include "tests/game/services/frame_harness.h"

namespace {

struct MusicManagerTest : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    // Initialized by a call that uses the frame, so it has to stay declared after it.
    game::MusicManager* music = add_music();

    game::MusicManager* add_music() {
        auto* m = frame.tree->root()->add<game::MusicManager>();
        // Starts from silence, so the first fade has a known beginning.
        m->set_volume(0.0f);
        return m;
    }
    void run(double seconds) { frame.tree->run_for(seconds, 0.01); }
    std::string track() {
        // Gives the bare file name, or an empty string while no stream is set.
        return music->stream() ? std::filesystem::path(music->stream()->path()).filename().string() : "";
    }
};

// Full volume is 0.3 and the fade takes half a second: 0.25 seconds in, the volume is 0.15, and by
// 0.55 it has arrived.
TEST_F(MusicManagerTest, StartsFadeInLinearlyToTheGlobalVolume) {
    music->play_theme_music();
    EXPECT_EQ(track(), "theme.wav");
    EXPECT_TRUE(music->is_playing());
    run(0.25);
    EXPECT_NEAR(music->volume(), 0.15f, 0.01f);
    run(0.3);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_FALSE(music->fading());
}

// Half of a one-second fade-out from 0.3 leaves about 0.15. The new start climbs from there, so
// after 0.25 of its 0.5 seconds it is near (0.15 + 0.3) / 2 = 0.225.
TEST_F(MusicManagerTest, AStartDuringAFadeOutRampsUpFromTheVolumeReached) {
    music->play_theme_music();
    run(0.6);
    music->stop_music(1.0);
    run(0.5);
    const float reached = music->volume();
    EXPECT_NEAR(reached, 0.15f, 0.01f);
    music->play_success_music();
    EXPECT_EQ(track(), "play_a.wav");
    EXPECT_NEAR(music->volume(), reached, 0.001f);
    run(0.25);
    EXPECT_NEAR(music->volume(), (reached + 0.3f) / 2, 0.01f);
    // Runs well past the end of the old fade-out, which must not pause the new track.
    run(2.0);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_FALSE(music->is_paused());
}

// The second fade starts at about 0.15 and takes two seconds. One second later the volume is about
// 0.075 and the music still plays, although 1.5 seconds have passed since the first one-second
// fade began.
TEST_F(MusicManagerTest, OnlyTheLastOfTwoFadeOutsPauses) {
    music->play_theme_music();
    run(0.6);
    music->stop_music(1.0);
    run(0.5);
    music->stop_music(2.0);
    const float reached = music->volume();
    run(1.0);
    EXPECT_FALSE(music->is_paused());  // the first fade would have ended here
    EXPECT_NEAR(music->volume(), reached / 2, 0.01f);
    run(1.1);
    EXPECT_TRUE(music->is_paused());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

// With the setting off, a start changes neither track nor volume, but music already playing can
// still be faded out and paused.
TEST_F(MusicManagerTest, TheMusicSettingGatesStartsButNotFadeOuts) {
    music->play_theme_music();
    run(0.6);
    frame.save->data->music = false;
    music->play_gameplay_music();
    EXPECT_EQ(track(), "theme.wav");
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    music->stop_music();
    run(0.6);
    EXPECT_TRUE(music->is_paused());
}

TEST_F(MusicManagerTest, RestartingTheThemeBeginsAgainAndStopIsImmediate) {
    music->play_theme_music();
    run(0.5);
    EXPECT_GT(music->position(), 0.4);
    music->play_theme_music();
    // Exactly zero, because no step runs between the restart and the check.
    EXPECT_EQ(music->position(), 0.0);
    music->stop();
    EXPECT_FALSE(music->is_playing());
}

// A second passes while the tree is paused, yet volume and position stay where 0.2 seconds had
// brought them. The remaining 0.3 seconds of the fade then fit into the last run.
TEST_F(MusicManagerTest, PauseHoldsTheFadeAndTheTrack) {
    music->play_theme_music();
    run(0.2);
    const float volume = music->volume();
    const double position = music->position();
    frame.tree->set_paused(true);
    run(1.0);
    EXPECT_FLOAT_EQ(music->volume(), volume);
    EXPECT_DOUBLE_EQ(music->position(), position);
    frame.tree->set_paused(false);
    run(0.5);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(MusicManagerTest, RandomListsDrawAnyTrackAndEmptyListsAreLogged) {
    // Scripts the next draws: 1 gives play_b.wav, 0 gives play_a.wav, and 3 gives play_b.wav
    // again.
    eng::RandomSource::global().script_ints({1, 0, 3});
    music->play_gameplay_music();
    EXPECT_EQ(track(), "play_b.wav");
    music->play_gameplay_music();
    EXPECT_EQ(track(), "play_a.wav");
    music->play_gameplay_music();
    EXPECT_EQ(track(), "play_b.wav");
    eng::LogCapture log;
    music->play_gameplay_speed_music();
    EXPECT_TRUE(log.contains("the music set of 'zandrel' has no tracks in gameplay_speed_music"));
    // An empty list is logged and leaves the current track in place.
    EXPECT_EQ(track(), "play_b.wav");
}

TEST_F(MusicManagerTest, ATrailerFadesInToSilence) {
    eng::Os::set_user_args({"--trailer"});
    // A second manager, made after the argument is set; the fixture's own was built without it.
    auto* trailer = frame.tree->root()->add<game::MusicManager>();
    trailer->play_theme_music();
    run(1.0);
    EXPECT_FLOAT_EQ(trailer->volume(), 0.0f);
}

}  // namespace
