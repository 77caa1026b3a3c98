/*
 * Checks how a stream is made, either from a sound file or from samples in memory. A loaded stream
 * either holds all its samples or offers a decoder to read them piece by piece, depending on the
 * requested mode and the length. Bad input gives a null stream and one log message, which the
 * tests catch with a capture.
 */
#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "engine/core/log.h"
#include "tests/engine/audio/tone_file.h"

namespace {

using eng::AudioStream;

// The name also becomes a folder name and part of the test name, so it must be unique and use only
// letters, digits and underscores.
struct ModeCase {
    const char* name;
    double seconds;
    AudioStream::Mode mode;
    bool streamed;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class AudioStreamModes : public testing::TestWithParam<ModeCase> {};

TEST_P(AudioStreamModes, DecodesWholeOrStreamsByModeAndLength) {
    const ModeCase& c = GetParam();
    auto dir = test_audio::scratch_dir(std::string("stream_modes_") + c.name);
    ASSERT_TRUE(test_audio::write_tone(dir / "tone.wav", c.seconds));
    auto stream = AudioStream::load((dir / "tone.wav").string(), c.mode);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->streamed(), c.streamed);
    // The file writer rounds in the same way, at its default rate of 8000: 10.5 s give 84000
    // frames.
    EXPECT_EQ(stream->frames(), std::lround(c.seconds * 8000));
    EXPECT_DOUBLE_EQ(stream->length(), stream->frames() / 8000.0);
    // Exactly one of the two sources of sound is present: samples in memory, or a decoder.
    EXPECT_EQ(stream->samples().empty(), c.streamed);
    EXPECT_EQ(stream->open_decoder() != nullptr, c.streamed);
}

// The limit itself still counts as short: 10.0 s is decoded whole and 10.5 s is streamed. An
// explicit mode overrides the length both ways.
INSTANTIATE_TEST_SUITE_P(Cases, AudioStreamModes,
                         testing::Values(ModeCase{"short_auto", 1.0, AudioStream::Mode::automatic, false},
                                         ModeCase{"at_limit_auto", 10.0, AudioStream::Mode::automatic, false},
                                         ModeCase{"long_auto", 10.5, AudioStream::Mode::automatic, true},
                                         ModeCase{"short_forced", 0.5, AudioStream::Mode::streamed, true},
                                         ModeCase{"long_forced", 10.5, AudioStream::Mode::whole, false}),
                         [](const auto& info) { return info.param.name; });

TEST(AudioStream, ReadsOggVorbis) {
    auto dir = test_audio::scratch_dir("stream_ogg");
    ASSERT_TRUE(test_audio::write_tone(dir / "tone.ogg", 0.75, 44100, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    auto stream = AudioStream::load((dir / "tone.ogg").string());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->channels(), 2);
    EXPECT_EQ(stream->sample_rate(), 44100);
    // 0.75 * 44100 = 33075. A frame holds one sample for each channel, so stereo does not double
    // the count.
    EXPECT_EQ(stream->frames(), 33075);
    int peak = 0;
    for (int16_t s : stream->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The tone is written at half of full scale, but Vorbis is lossy, so the peak may differ by 5%
    // of full scale.
    EXPECT_NEAR(peak, 0.5 * 32767, 0.05 * 32767);
}

TEST(AudioStream, BadFilesAreLoggedAndGiveNull) {
    auto dir = test_audio::scratch_dir("stream_bad");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything loads it.
    std::ofstream(dir / "noise.ogg") << "not a sound file at all";
    // This is a valid sound file; it is refused for its channel count alone.
    ASSERT_TRUE(test_audio::write_tone(dir / "three.wav", 0.1, 8000, 3));

    struct Case {
        std::filesystem::path path;
        const char* message;
    } cases[] = {
        {dir / "missing.ogg", "cannot open sound file"},
        {dir / "noise.ogg", "cannot open sound file"},
        {dir / "three.wav", "has 3 channels; expected 1 or 2"},
    };
    for (const Case& c : cases) {
        eng::LogCapture capture;
        EXPECT_EQ(AudioStream::load(c.path.string()), nullptr) << c.path;
        // Fatal on a mismatch, because the lines below index the first message.
        ASSERT_EQ(capture.lines().size(), 1u) << c.path;
        EXPECT_TRUE(capture.contains(c.message)) << capture.lines()[0];
        EXPECT_TRUE(capture.contains(c.path.string())) << capture.lines()[0];
    }
}

TEST(AudioStream, FromSamplesClampsAndRejectsBadShapes) {
    auto stream = AudioStream::from_samples({0.0f, 2.0f, -2.0f, 0.5f}, 2, 100, "mem");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->frames(), 2);
    // Values are clamped to -1..1, multiplied by 32767 and rounded: 2.0 becomes 32767, -2.0
    // becomes -32767, and 0.5 gives 16383.5, stored as 16384.
    EXPECT_EQ(stream->samples(), (std::vector<int16_t>{0, 32767, -32767, 16384}));

    eng::LogCapture capture;
    // Three samples cannot be split into whole stereo frames. No samples and a rate of 0 are
    // refused as well, each with its own message.
    EXPECT_EQ(AudioStream::from_samples({0.0f, 0.1f, 0.2f}, 2, 100, "odd"), nullptr);
    EXPECT_EQ(AudioStream::from_samples({}, 1, 100, "empty"), nullptr);
    EXPECT_EQ(AudioStream::from_samples({0.0f}, 1, 0, "rate"), nullptr);
    EXPECT_EQ(capture.lines().size(), 3u);
}

}  // namespace
