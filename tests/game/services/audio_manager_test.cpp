/*
 * Tests the sound player pool inside a running scene tree: sounds go to eight players in turn,
 * keys without a sound are logged, and playback goes on while the tree is paused. The manager
 * looks at the save's sfx setting when play() is called.
 */
#include "game/services/audio_manager.h"

#include <gtest/gtest.h>

#include "tests/game/services/frame_harness.h"

namespace {

struct AudioManagerTest : ::testing::Test {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    // Members are built in the order written, so the frame and its tree exist before the manager
    // is added. The tree owns the manager.
    game::AudioManager* audio = frame.tree->root()->add<game::AudioManager>();

    std::string stream_of(int player) {
        auto stream = audio->players()[player]->stream();
        // A player that has not been given a sound yields an empty name.
        return stream ? std::filesystem::path(stream->path()).filename().string() : "";
    }
};

TEST_F(AudioManagerTest, PlayersAreTakenInTurnAndTheNinthCutsOffTheFirst) {
    ASSERT_EQ(audio->players().size(), 8u);
    EXPECT_EQ(audio->players()[0]->process_mode(), eng::ProcessMode::ALWAYS);
    for (int i = 0; i < 8; ++i) audio->play("button_hover");
    // current_player is the one to be used next, so after eight sounds it is back at 0.
    // "button_up" then replaces the sound in player 0, and "swish" the one in player 1.
    EXPECT_EQ(audio->current_player(), 0);
    audio->play("button_up");
    audio->play("swish", 0.9f);
    EXPECT_EQ(stream_of(0), "chime.wav");
    EXPECT_EQ(stream_of(1), "chime.wav");
    EXPECT_EQ(stream_of(2), "click.wav");
    EXPECT_FLOAT_EQ(audio->players()[1]->pitch(), 0.9f);
    EXPECT_TRUE(audio->players()[0]->is_playing());
    EXPECT_EQ(audio->current_player(), 2);
}

TEST_F(AudioManagerTest, MissingKeysAreLoggedOnlyWhileSoundIsOn) {
    const struct {
        bool sfx;
        const char* key;
        bool logged;
        // The cases share one manager, so this adds up: the first three play nothing and leave it
        // at 0.
        int next_player;
    } cases[] = {
        {true, "timer", true, 0},
        {false, "timer", false, 0},
        {false, "button_hover", false, 0},
        {true, "button_hover", false, 1},
    };
    for (const auto& c : cases) {
        frame.save->data->sfx = c.sfx;
        eng::LogCapture log;
        audio->play(c.key);
        EXPECT_EQ(log.contains(std::string("sounds_resource does not contain sound for key:") + c.key),
                  c.logged);
        EXPECT_EQ(audio->current_player(), c.next_player) << c.key;
    }
}

TEST_F(AudioManagerTest, SoundsPlayOnWhileTheGameIsPaused) {
    audio->play("button_up");
    frame.tree->set_paused(true);
    frame.tree->run_for(0.05);
    EXPECT_GT(audio->players()[0]->position(), 0.0);
}

}  // namespace
