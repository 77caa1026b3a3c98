// A sound to play: decoded whole (short effects) or read from its file in chunks (music).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.h"

namespace eng {

class AudioStream {
  public:
    enum class Mode {
        automatic,  // whole when at most `kWholeLimitSeconds` long, streamed otherwise
        whole,
        streamed,
    };
    static constexpr double kWholeLimitSeconds = 10.0;

    // Reads an OGG Vorbis or WAV file (anything libsndfile reads); logs why and returns null when
    // it cannot.
    static std::shared_ptr<AudioStream> load(const std::string& path, Mode mode = Mode::automatic);
    // A stream held in memory, from interleaved samples in [-1, 1]; null (logged) on a bad shape.
    static std::shared_ptr<AudioStream> from_samples(const std::vector<float>& interleaved, int channels,
                                                     int sample_rate, std::string name);

    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The file path, or the name given to an in-memory stream.
    const std::string& path() const { return path_; }
    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    int64_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sample_rate_; }
    bool streamed() const { return streamed_; }

    // A looping stream starts again at its first frame when it reaches its end and never finishes.
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // Interleaved 16-bit samples of a whole stream; empty for a streamed one.
    const std::vector<int16_t>& samples() const { return samples_; }
    // A new reader of a streamed stream's file; null for a whole one or when the file is gone.
    std::unique_ptr<AudioDecoder> open_decoder() const;
    // The OpenAL buffer of a whole stream, made on first use; 0 with no audio output or when streamed.
    unsigned buffer() const;

  private:
    AudioStream() = default;

    std::string path_;
    int channels_ = 0;
    int sample_rate_ = 0;
    int64_t frames_ = 0;
    bool streamed_ = false;
    bool loop_ = false;
    std::vector<int16_t> samples_;
    mutable unsigned buffer_ = 0;
};

}  // namespace eng
