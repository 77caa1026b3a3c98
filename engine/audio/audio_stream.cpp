/*
 * Makes streams from files or from float samples and settles at creation whether the sound is held
 * in memory or read later. A whole stream keeps its samples and shares one OpenAL buffer among its
 * voices; a streamed one keeps the path and format, and each `open_decoder` call opens a reader
 * with its own position. Both factories turn down bad input with null, so a finished stream has a
 * positive rate and at least one frame, as the division in `length` requires.
 */
#include "engine/audio/audio_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace eng {

std::shared_ptr<AudioStream> AudioStream::load(const std::string& path, Mode mode) {
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(path);
    if (!decoder) return nullptr;
    std::shared_ptr<AudioStream> stream(new AudioStream());
    stream->path_ = path;
    stream->channels_ = decoder->channels();
    stream->sample_rate_ = decoder->sample_rate();
    stream->frames_ = decoder->frames();
    const double seconds = static_cast<double>(stream->frames_) / stream->sample_rate_;
    // Exactly 10 s, such as 441000 frames at 44100 Hz, is still held whole; one frame more is
    // streamed.
    stream->streamed_ = mode == Mode::streamed || (mode == Mode::automatic && seconds > kWholeLimitSeconds);
    if (stream->streamed_) return stream;

    stream->samples_.resize(static_cast<size_t>(stream->frames_ * stream->channels_));
    const int64_t got = decoder->read(stream->samples_.data(), stream->frames_);
    if (got <= 0) {
        logf("audio: sound file '{}' could not be decoded", path);
        return nullptr;
    }
    // A header may promise more frames than the data holds; trust what was decoded.
    stream->frames_ = got;
    // `got` counts frames: if 900 of 1000 promised stereo frames were decoded, 1800 samples
    // remain.
    stream->samples_.resize(static_cast<size_t>(got * stream->channels_));
    return stream;
}

std::shared_ptr<AudioStream> AudioStream::from_samples(const std::vector<float>& interleaved, int channels,
                                                       int sample_rate, std::string name) {
    // The channel test comes first, so the remainder below is not taken with a divisor of zero.
    if (channels < 1 || channels > 2 || sample_rate <= 0 || interleaved.empty() ||
        interleaved.size() % static_cast<size_t>(channels) != 0) {
        logf("audio: in-memory stream '{}' needs 1 or 2 channels, a positive rate and whole frames", name);
        return nullptr;
    }
    std::shared_ptr<AudioStream> stream(new AudioStream());
    stream->path_ = std::move(name);
    stream->channels_ = channels;
    stream->sample_rate_ = sample_rate;
    stream->frames_ = static_cast<int64_t>(interleaved.size()) / channels;
    stream->samples_.reserve(interleaved.size());
    for (float s : interleaved) {
        stream->samples_.push_back(static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    return stream;
}

AudioStream::~AudioStream() {
    // After the device has shut down there is no context left to delete the buffer in.
    if (buffer_ != 0 && AudioDevice::is_open()) alDeleteBuffers(1, &buffer_);
}

std::unique_ptr<AudioDecoder> AudioStream::open_decoder() const {
    if (!streamed_) return nullptr;
    return AudioDecoder::open(path_);
}

unsigned AudioStream::buffer() const {
    // Returns the buffer made earlier, or 0 for a streamed sound or a missing output.
    if (streamed_ || buffer_ != 0 || !AudioDevice::get().has_output()) return buffer_;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), sample_rate_);
    // One check covers both making and filling the buffer, as OpenAL keeps the first error until
    // it is read.
    if (alGetError() != AL_NO_ERROR) {
        logf("audio: could not hand '{}' to the sound device", path_);
        alDeleteBuffers(1, &buffer);
        // `buffer_` is still 0 here, so the next call tries again.
        return 0;
    }
    buffer_ = buffer;
    return buffer_;
}

}  // namespace eng
