#include "engine/audio/audio_decoder.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_stream.h"
#include "tests/engine/audio/tone_file.h"

namespace {

struct ChunkCase {
    int64_t chunk;
    bool loop;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChunkCase& c, std::ostream* os) {
    *os << "chunk " << c.chunk << (c.loop ? ", looping" : "");
}

class AudioDecoderChunks : public testing::TestWithParam<ChunkCase> {};

// Music is fed to the device in chunks; a looping one must run on from its first frame with
// nothing lost or repeated at the seam, whatever the chunk size.
TEST_P(AudioDecoderChunks, ChunkedReadsMatchTheWholeFileAndWrapExactly) {
    const ChunkCase& c = GetParam();
    // Cases run as parallel processes: each needs a folder of its own.
    auto dir = test_audio::scratch_dir("decoder_chunks_" + std::to_string(c.chunk) + (c.loop ? "_loop" : ""));
    ASSERT_TRUE(test_audio::write_tone(dir / "tone.wav", 0.1, 10000, 2));  // 1000 frames
    auto whole = eng::AudioStream::load((dir / "tone.wav").string(), eng::AudioStream::Mode::whole);
    ASSERT_NE(whole, nullptr);
    const std::vector<int16_t>& expected = whole->samples();

    auto decoder = eng::AudioDecoder::open((dir / "tone.wav").string());
    ASSERT_NE(decoder, nullptr);
    std::vector<int16_t> got;
    std::vector<int16_t> chunk(static_cast<size_t>(c.chunk * 2));
    for (int i = 0; i < 10; ++i) {
        const int64_t n = decoder->read_looping(chunk.data(), c.chunk, c.loop);
        got.insert(got.end(), chunk.begin(), chunk.begin() + n * 2);
        if (n < c.chunk) break;
    }
    const size_t frames = got.size() / 2;
    if (!c.loop) {
        EXPECT_EQ(got, expected);
        return;
    }
    ASSERT_EQ(frames, static_cast<size_t>(10 * c.chunk));
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i], expected[i % expected.size()]) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDecoderChunks,
                         testing::Values(ChunkCase{300, true}, ChunkCase{1000, true}, ChunkCase{2500, true},
                                         ChunkCase{300, false}, ChunkCase{1000, false}));

}  // namespace
