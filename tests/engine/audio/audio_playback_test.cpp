/*
 * Drives a playback by hand in fixed steps of 1/60 s and compares what update returns, the
 * position and flags the playback reports, and the state of the OpenAL source behind it. The end
 * of a sound is counted in frames passed to update, not in real time, so expected frame numbers
 * are exact however fast the test runs. Tones are mostly built in memory; one test streams a file
 * from disk. The last test starts this binary again as a child process that finds no sound device.
 */
#include "engine/audio/audio_playback.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "tests/engine/audio/tone_file.h"

namespace {

using eng::AudioPlayback;
using eng::AudioStream;

// A sound of L seconds at pitch 1 ends on frame L * 60, rounded up: 0.5 s gives frame 30.
constexpr double kStep = 1.0 / 60.0;

// Asks OpenAL rather than the playback, because the two may rightly differ: a suspended playback
// has paused() false while its source is AL_PAUSED. The starting 0 equals no source state, so a
// failed query cannot pass for an expected one.
int source_state(const AudioPlayback& p) {
    ALint state = 0;
    alGetSourcei(p.source(), AL_SOURCE_STATE, &state);
    return state;
}

// `what` must name a property that holds a single float, such as AL_GAIN or AL_PITCH.
float source_float(const AudioPlayback& p, ALenum what) {
    ALfloat value = 0;
    alGetSourcef(p.source(), what, &value);
    return value;
}

// Steps the fixed frame clock until the playback reports its end; returns the frame count, or -1.
int frames_until_finished(AudioPlayback& p, int limit) {
    // Counting starts at 1, so the result is the number of the update call that returned true. The
    // playback keeps its place between calls, so a second call goes on from where the first one
    // left off.
    for (int frame = 1; frame <= limit; ++frame) {
        if (p.update(kStep)) return frame;
    }
    return -1;
}

std::shared_ptr<AudioStream> tone(double seconds) {
    // One mono sample per millisecond: tone(0.5) has 500 samples at rate 1000 and lasts 0.5 s. The
    // constant value is enough because these tests look at timing and state, not at the sound.
    std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.25f);
    return AudioStream::from_samples(samples, 1, 1000, "tone");
}

class AudioPlaybackTest : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so a fallback to the silent device is
    // reported once, at its cause.
    void SetUp() override {
        // The test main selects OpenAL Soft's null backend: a real device that needs no hardware.
        ASSERT_EQ(eng::AudioDevice::get().kind(), eng::AudioDevice::Kind::device);
    }
};

TEST_F(AudioPlaybackTest, PlayStartsFromTheBeginningAndClearsAPause) {
    AudioPlayback p;
    p.set_stream(tone(1.0));
    p.play();
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(source_state(p), AL_PLAYING);
    // 30 steps of 1/60 s add up to 0.5 s; the sum carries rounding error, hence the tolerance in
    // the next check.
    for (int i = 0; i < 30; ++i) p.update(kStep);
    EXPECT_NEAR(p.position(), 0.5, 1e-9);

    p.set_paused(true);
    EXPECT_EQ(source_state(p), AL_PAUSED);
    // Playing a paused sound restarts it instead of resuming: the pause flag is cleared and the
    // position is exactly 0, not 0.5.
    p.play();
    EXPECT_FALSE(p.paused());
    EXPECT_EQ(p.position(), 0.0);
    EXPECT_EQ(source_state(p), AL_PLAYING);
}

TEST_F(AudioPlaybackTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    AudioPlayback p;
    p.set_stream(tone(1.0));
    p.play();
    for (int i = 0; i < 12; ++i) p.update(kStep);
    p.set_paused(true);
    // A paused playback still counts as playing, since it has an end left to reach.
    EXPECT_TRUE(p.is_playing());
    // 600 frames are 10 s, ten times the length of the tone, so a clock that ran on during the
    // pause would report the end here.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(p.update(kStep));
    EXPECT_NEAR(p.position(), 0.2, 1e-9);

    p.set_paused(false);
    EXPECT_EQ(source_state(p), AL_PLAYING);
    // 0.8 s remain: 48 frames.
    EXPECT_EQ(frames_until_finished(p, 1000), 48);
}

TEST_F(AudioPlaybackTest, SuspensionHoldsStillWithoutTouchingThePauseFlag) {
    AudioPlayback p;
    p.set_stream(tone(1.0));
    p.play();
    // Suspension is a second hold beside the pause flag. The source may run only while neither is
    // set, which is why clearing the pause below leaves it AL_PAUSED.
    p.set_suspended(true);
    EXPECT_FALSE(p.paused());
    EXPECT_EQ(source_state(p), AL_PAUSED);
    for (int i = 0; i < 100; ++i) p.update(kStep);
    EXPECT_EQ(p.position(), 0.0);
    // A pause set and cleared during the suspension must not restart the output early.
    p.set_paused(true);
    p.set_paused(false);
    EXPECT_EQ(source_state(p), AL_PAUSED);
    p.set_suspended(false);
    EXPECT_EQ(source_state(p), AL_PLAYING);
    // The full 60 frames remain, so the 100 suspended frames used up none of the sound.
    EXPECT_EQ(frames_until_finished(p, 1000), 60);
}

struct PitchCase {
    float pitch;
    double seconds;
    int frames;  // at 60 frames a second, the frame on which the end is reached
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PitchCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch << ", " << c.seconds << " s";
}

// Takes the device check from the base fixture and adds the case as a parameter.
class AudioPlaybackPitch : public AudioPlaybackTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPlaybackPitch, FinishesAfterTheLengthOverThePitch) {
    const PitchCase& c = GetParam();
    AudioPlayback p;
    p.set_stream(tone(c.seconds));
    p.set_pitch(c.pitch);
    p.play();
    EXPECT_FLOAT_EQ(source_float(p, AL_PITCH), c.pitch);
    EXPECT_EQ(frames_until_finished(p, 10000), c.frames);
    EXPECT_FALSE(p.is_playing());
    // The frames run far faster than real time, so the source has hardly played its samples by
    // now; the playback itself has to stop it when the clock reaches the end.
    EXPECT_EQ(source_state(p), AL_STOPPED);
    // Only one notice: later frames report nothing.
    EXPECT_EQ(frames_until_finished(p, 100), -1);
}

// The frame is seconds / pitch * 60, rounded up: 1.0 / 2.0 gives 30 and 1.0 / 0.5 gives 120. For
// the 0.9 pair, 0.9f is slightly below the double 0.9, so strict arithmetic would fall just short
// of the end on frame 60; the expected 60 needs an end check that absorbs such rounding.
INSTANTIATE_TEST_SUITE_P(Cases, AudioPlaybackPitch,
                         testing::Values(PitchCase{1.0f, 1.0, 60}, PitchCase{2.0f, 1.0, 30},
                                         PitchCase{0.5f, 1.0, 120}, PitchCase{0.9f, 0.9, 60},
                                         // 0.51 s: the end falls inside frame 31.
                                         PitchCase{1.0f, 0.51, 31}));

TEST_F(AudioPlaybackTest, PitchChangedMidwayChangesTheRemainingTime) {
    AudioPlayback p;
    p.set_stream(tone(1.0));
    p.play();
    for (int i = 0; i < 30; ++i) p.update(kStep);
    // Half the tone is played. The remaining 0.5 s at half speed takes 1.0 s, which is 60 frames,
    // so the new pitch must not rescale the part already heard.
    p.set_pitch(0.5f);
    EXPECT_EQ(frames_until_finished(p, 1000), 60);
}

TEST_F(AudioPlaybackTest, VolumeAndPitchReachTheSourceAndBadValuesAreRefused) {
    AudioPlayback p;
    p.set_stream(tone(1.0));
    // Set before play, so the value has to be kept and be on the source once it starts. The next
    // change comes while the sound plays and must reach the source without an update.
    p.set_volume(0.3f);
    p.play();
    EXPECT_FLOAT_EQ(source_float(p, AL_GAIN), 0.3f);
    p.set_volume(0.0f);
    EXPECT_FLOAT_EQ(source_float(p, AL_GAIN), 0.0f);

    eng::LogCapture capture;
    p.set_volume(-1.0f);
    // NaN compares false with every number, so a plain `volume < 0` test would let it through.
    p.set_volume(std::nanf(""));
    // Zero is refused for pitch though it is allowed for volume: at pitch 0 the position would
    // never advance to an end.
    p.set_pitch(0.0f);
    p.set_pitch(-2.0f);
    EXPECT_EQ(capture.count("volume must be"), 2);
    EXPECT_EQ(capture.count("pitch must be"), 2);
    // A refused value leaves the last good one in place: the 0.0 set above, and the pitch of 1.0
    // that was never changed.
    EXPECT_EQ(p.volume(), 0.0f);
    EXPECT_EQ(p.pitch(), 1.0f);
}

TEST_F(AudioPlaybackTest, StopEndsAtOnceWithNoNotice) {
    AudioPlayback p;
    p.set_stream(tone(0.5));
    p.play();
    p.update(kStep);
    p.stop();
    EXPECT_FALSE(p.is_playing());
    EXPECT_EQ(source_state(p), AL_STOPPED);
    // The true result of update is kept for a sound that reaches its end by itself; a caller of
    // stop must not wait for it.
    EXPECT_EQ(frames_until_finished(p, 100), -1);
}

TEST_F(AudioPlaybackTest, ALoopingStreamNeverFinishesAndWraps) {
    auto stream = tone(0.5);
    // Looping is a property of the stream, not of the playback, so it is set on the stream before
    // that is handed over.
    stream->set_loop(true);
    AudioPlayback p;
    p.set_stream(stream);
    p.play();
    EXPECT_EQ(frames_until_finished(p, 100), -1);
    EXPECT_TRUE(p.is_playing());
    // 100 frames are about 1.667 s. Three full passes of 0.5 s take 1.5 s, which leaves a position
    // of about 0.167 s.
    EXPECT_NEAR(p.position(), 100 * kStep - 1.5, 1e-9);
}

TEST_F(AudioPlaybackTest, NewStreamEndsTheOldOneWithoutNotice) {
    AudioPlayback p;
    p.set_stream(tone(0.5));
    p.play();
    p.set_stream(tone(2.0));
    EXPECT_FALSE(p.is_playing());
    // Setting a stream does not start it: without a new play no end can come.
    EXPECT_EQ(frames_until_finished(p, 100), -1);
    p.play();
    EXPECT_EQ(frames_until_finished(p, 1000), 120);
}

TEST_F(AudioPlaybackTest, PlayWithoutAStreamDoesNothing) {
    AudioPlayback p;
    p.play();
    EXPECT_FALSE(p.is_playing());
    EXPECT_EQ(frames_until_finished(p, 10), -1);
}

TEST_F(AudioPlaybackTest, StreamedFileQueuesChunksAndFinishesByTheClock) {
    auto dir = test_audio::scratch_dir("playback_streamed");
    ASSERT_TRUE(test_audio::write_tone(dir / "long.wav", 3.0, 44100, 2));
    for (bool loop : {false, true}) {
        // Streaming is forced, since automatic mode decodes a file as short as 3 s whole.
        auto stream = AudioStream::load((dir / "long.wav").string(), AudioStream::Mode::streamed);
        ASSERT_NE(stream, nullptr);
        stream->set_loop(loop);
        AudioPlayback p;
        p.set_stream(stream);
        p.play();
        ALint queued = 0;
        alGetSourcei(p.source(), AL_BUFFERS_QUEUED, &queued);
        // play fills the queue with four chunks before any update has run, so the source has data
        // from the start.
        EXPECT_EQ(queued, 4);
        EXPECT_EQ(source_state(p), AL_PLAYING);
        // 3.0 s give 180 frames. The limit of 600 frames covers more than three passes of the
        // file, so a looping stream has had several chances to end wrongly.
        EXPECT_EQ(frames_until_finished(p, 600), loop ? -1 : 180) << "loop " << loop;
    }
}

// Re-runs this test binary with a backend name that OpenAL cannot open, so the process starts
// with no sound device; the child checks that the game still runs, silent, with the same state.
TEST(AudioDeviceFallback, RunsSilentWhenNoDeviceOpens) {
    // The child runs this same test through the filter below. The variable tells it to take this
    // branch, which returns before the command that would start yet another process.
    if (std::getenv("PATCHWORK_AUDIO_FALLBACK_CHILD")) {
        // The capture must exist before the device is asked for, or the message logged while
        // opening it would be missed.
        eng::LogCapture capture;
        ASSERT_EQ(eng::AudioDevice::get().kind(), eng::AudioDevice::Kind::silent_loopback);
        EXPECT_EQ(capture.lines(),
                  std::vector<std::string>{"audio: no sound device could be opened; the game runs silent"});
        AudioPlayback p;
        p.set_stream(tone(0.5));
        p.play();
        EXPECT_TRUE(p.is_playing());
        // The clock does not depend on a sound device: 0.5 s still end on frame 30.
        EXPECT_EQ(frames_until_finished(p, 100), 30);
        return;
    }
    const std::filesystem::path child_log = test_audio::scratch_dir("fallback_child") / "child.log";
    // The leading assignments are POSIX shell syntax and apply to the child alone. OpenAL Soft
    // reads ALSOFT_DRIVERS as it starts up, which is why a fresh process is used.
    const std::string command = "PATCHWORK_AUDIO_FALLBACK_CHILD=1 ALSOFT_DRIVERS=no_such_backend " +
                                std::string(PATCHWORK_TEST_BINARY_DIR) +
                                "/tests/patchwork_tests --gtest_filter=AudioDeviceFallback.* >" +
                                child_log.string() + " 2>&1";
    // GoogleTest exits with a nonzero code when a check fails, so 0 means that the child passed;
    // its output is kept in the log.
    EXPECT_EQ(std::system(command.c_str()), 0) << "see " << child_log;
}

}  // namespace
