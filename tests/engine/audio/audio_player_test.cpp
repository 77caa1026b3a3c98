/*
 * Tests the player as a node in a scene tree whose clock moves only when a test calls step or
 * run_for. The tree drives the players, so these tests cover what a bare playback cannot show:
 * tree pause, process modes, leaving the tree and being freed. Finished signals are collected in
 * one list with their frame numbers, and checks read that list together with the state of the
 * OpenAL source.
 */
#include "engine/audio/audio_player.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"

namespace {

using eng::AudioPlayer;
using eng::AudioStream;
using eng::ProcessMode;

int source_state(const AudioPlayer& p) {
    ALint state = 0;
    alGetSourcei(p.playback().source(), AL_SOURCE_STATE, &state);
    return state;
}

std::shared_ptr<AudioStream> tone(double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.25f);
    return AudioStream::from_samples(samples, 1, 1000, "tone");
}

struct AudioPlayerTest : testing::Test {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};

    // The tree owns the player, so the returned pointer is valid only until the node is freed.
    AudioPlayer* add_player(double seconds, ProcessMode mode = ProcessMode::INHERIT) {
        auto* p = tree.root()->add<AudioPlayer>();
        p->set_process_mode(mode);
        p->set_stream(tone(seconds));
        p->finished.connect([this, p] { finished_at.push_back({p, tree.frame_count()}); });
        return p;
    }
    // In order of emission, so a test can check which player ended first as well as when.
    std::vector<std::pair<AudioPlayer*, uint64_t>> finished_at;
};

TEST_F(AudioPlayerTest, FinishedIsEmittedOnceOnTheFrameThatReachesTheEnd) {
    AudioPlayer* p = add_player(0.5);
    p->play();
    tree.run_for(2.0);
    ASSERT_EQ(finished_at.size(), 1u);
    // 0.5 s at 60 frames a second; the other 1.5 s of the run must add no second entry.
    EXPECT_EQ(finished_at[0].second, 30u);
    EXPECT_FALSE(p->is_playing());
}

TEST_F(AudioPlayerTest, PitchAndPauseShiftTheEnd) {
    AudioPlayer* fast = add_player(1.0);
    AudioPlayer* paused = add_player(1.0);
    fast->set_pitch(2.0f);
    fast->play();
    paused->play();
    tree.run_for(0.25);
    paused->set_paused(true);
    tree.run_for(1.0);
    paused->set_paused(false);
    tree.run_for(2.0);
    ASSERT_EQ(finished_at.size(), 2u);
    // The fast player needs 1.0 / 2.0 s, which is 30 frames. The other plays 15 frames, is held
    // for 60 and needs 45 more: 15 + 60 + 45 = 120.
    EXPECT_EQ(finished_at[0], std::make_pair(fast, uint64_t{30}));
    EXPECT_EQ(finished_at[1], std::make_pair(paused, uint64_t{120}));
}

TEST_F(AudioPlayerTest, TreePauseHoldsPausablePlayersAndNotAlwaysOnes) {
    AudioPlayer* music = add_player(1.0);
    AudioPlayer* effect = add_player(1.0, ProcessMode::ALWAYS);
    music->play();
    effect->play();
    tree.run_for(0.5);

    tree.set_paused(true);
    tree.step();
    EXPECT_EQ(source_state(*music), AL_PAUSED);
    EXPECT_EQ(source_state(*effect), AL_PLAYING);
    EXPECT_FALSE(music->is_paused());  // the tree's pause is not the player's own
    // The effect had 30 frames left and ends during this second, while the music stays where the
    // pause caught it, at 0.5 s.
    tree.run_for(1.0);
    EXPECT_NEAR(music->position(), 0.5, 1e-9);
    ASSERT_EQ(finished_at.size(), 1u);
    EXPECT_EQ(finished_at[0].first, effect);

    tree.set_paused(false);
    tree.step();
    EXPECT_EQ(source_state(*music), AL_PLAYING);
    tree.run_for(1.0);
    ASSERT_EQ(finished_at.size(), 2u);
    EXPECT_EQ(finished_at[1].first, music);
}

TEST_F(AudioPlayerTest, ASoundStartedDuringAPauseWaitsOnlyWhenPausable) {
    tree.set_paused(true);
    AudioPlayer* music = add_player(0.5);
    AudioPlayer* effect = add_player(0.5, ProcessMode::ALWAYS);
    music->play();
    effect->play();
    // The source was never started, so it is AL_INITIAL and not AL_PAUSED, though the player
    // already counts as playing.
    EXPECT_EQ(source_state(*music), AL_INITIAL);
    EXPECT_EQ(source_state(*effect), AL_PLAYING);
    tree.run_for(1.0);
    ASSERT_EQ(finished_at.size(), 1u);
    EXPECT_EQ(finished_at[0].first, effect);
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioPlayerTest, LeavingTheTreeStopsThePlayer) {
    AudioPlayer* p = add_player(1.0);
    p->play();
    tree.step();
    // Holding the removed node keeps `p` valid for the checks below; dropping the result would
    // destroy the player at once.
    std::unique_ptr<eng::Node> removed = tree.root()->remove_child(p);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(source_state(*p), AL_STOPPED);
    tree.run_for(2.0);
    EXPECT_TRUE(finished_at.empty());
}

TEST_F(AudioPlayerTest, FreedPlayerReleasesItsVoice) {
    AudioPlayer* p = add_player(1.0);
    p->play();
    // The source id is copied because `p` dangles once the frame has ended and the queued free is
    // done.
    const ALuint source = p->playback().source();
    ASSERT_TRUE(alIsSource(source));
    p->queue_free();
    tree.step();
    EXPECT_FALSE(alIsSource(source));
}

}  // namespace
