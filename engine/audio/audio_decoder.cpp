/*
 * Wraps a libsndfile handle and hands out its contents as interleaved 16-bit samples. `open`
 * checks the file before it makes an object, so a decoder has one or two channels, a positive rate
 * and a positive frame count. `read` converts and moves the handle's single position on;
 * `read_looping` combines it with `rewind` to fill a request across the end of the file.
 */
#include "engine/audio/audio_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // With no handle to ask, the null argument fetches the error of the failed open.
        logf("audio: cannot open sound file '{}': {}", path, sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2) {
        logf("audio: sound file '{}' has {} channels; expected 1 or 2", path, info.channels);
        sf_close(file);
        return nullptr;
    }
    if (info.samplerate <= 0 || info.frames <= 0) {
        logf("audio: sound file '{}' holds no audio", path);
        sf_close(file);
        return nullptr;
    }
    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder());
    decoder->path_ = path;
    decoder->file_ = file;
    decoder->channels_ = info.channels;
    decoder->sample_rate_ = info.samplerate;
    decoder->frames_ = info.frames;
    return decoder;
}

AudioDecoder::~AudioDecoder() {
    if (file_) sf_close(file_);
}

int64_t AudioDecoder::read(int16_t* out, int64_t frames) {
    // Read as floats and clamp here: libsndfile's own float-to-short path wraps around on a
    // Vorbis overshoot past full scale, which turns a tiny overshoot into a loud click.
    scratch_.resize(static_cast<size_t>(frames * channels_));
    sf_count_t got = sf_readf_float(file_, scratch_.data(), frames);
    if (got <= 0) return 0;
    const size_t count = static_cast<size_t>(got * channels_);
    for (size_t i = 0; i < count; ++i) {
        // 1.0 becomes 32767 and -1.0 becomes -32767; an overshoot of 1.02 is held at 32767.
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
    }
    return got;
}

// With 300 frames left of a 1000-frame looping file, a request for 1500 gets 300, rewinds, gets
// 1000, rewinds again and gets 200.
int64_t AudioDecoder::read_looping(int16_t* out, int64_t frames, bool loop) {
    int64_t filled = 0;
    bool just_rewound = false;
    while (filled < frames) {
        // `filled` counts frames but `out` points at samples, hence the factor of `channels_`.
        const int64_t got = read(out + filled * channels_, frames - filled);
        filled += got;
        if (got > 0) {
            just_rewound = false;
            continue;
        }
        // A file that yields nothing right after a rewind would loop here for ever.
        if (!loop || just_rewound || !rewind()) break;
        just_rewound = true;
    }
    return filled;
}

bool AudioDecoder::rewind() { return seek(0); }

bool AudioDecoder::seek(int64_t frame) {
    if (sf_seek(file_, frame, SEEK_SET) < 0) {
        logf("audio: cannot seek to frame {} in '{}': {}", frame, path_, sf_strerror(file_));
        return false;
    }
    return true;
}

}  // namespace eng
