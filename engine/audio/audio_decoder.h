// Reads a sound file in chunks, for the streams that are too long to hold decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace eng {

class AudioDecoder {
  public:
    // Opens the file; logs why and returns null when it cannot be read.
    static std::unique_ptr<AudioDecoder> open(const std::string& path);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    int64_t frames() const { return frames_; }

    // Reads up to `frames` interleaved frames; returns how many were read (0 at the end).
    int64_t read(int16_t* out, int64_t frames);
    // Like `read`, but a looping read goes on from the first frame at the end, to the sample;
    // fewer frames come back only at the end of a stream that does not loop (or of a broken one).
    int64_t read_looping(int16_t* out, int64_t frames, bool loop);
    // Goes back to the first frame; false (with a log line) when the file cannot seek.
    bool rewind();
    // Goes to a frame; false (with a log line) when the file cannot seek.
    bool seek(int64_t frame);

  private:
    AudioDecoder() = default;

    std::string path_;
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    int sample_rate_ = 0;
    int64_t frames_ = 0;
    std::vector<float> scratch_;
};

}  // namespace eng
