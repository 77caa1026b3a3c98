/*
 * Keeps one voice's state and position in its own fields and passes them on to an OpenAL source
 * when there is one. `play` reloads the source from the start, and `update` moves the position on,
 * decides when the stream ends and refills the queue of a streamed sound. That refill happens
 * nowhere else, so `update` has to run often enough: four chunks of 8192 frames last about 0.74 s
 * at 44100 Hz and pitch 1. The setters store their value first, so one set before the source
 * exists is applied when `ensure_source` makes it.
 */
#include "engine/audio/audio_playback.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace eng {

AudioPlayback::AudioPlayback() = default;

AudioPlayback::~AudioPlayback() {
    // Once the device has shut down, its context is gone, and no OpenAL call may be made.
    if (!AudioDevice::is_open()) return;
    if (source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    if (chunks_[0] != 0) alDeleteBuffers(kChunkCount, chunks_.data());
}

void AudioPlayback::set_stream(std::shared_ptr<const AudioStream> stream) {
    // Must come before the old stream is released: that may delete the stream's buffer, which
    // OpenAL refuses while a source still holds it.
    detach_output();
    stream_ = std::move(stream);
    playing_ = false;
    position_ = 0.0;
}

void AudioPlayback::play() {
    if (!stream_) return;
    playing_ = true;
    paused_ = false;
    position_ = 0.0;
    // Stops the source as well, so `apply_output_state` finds it not playing and starts it.
    // Without this, a `play` during playback would just carry on from the old place.
    rewind_output();
    apply_output_state();
}

void AudioPlayback::stop() {
    playing_ = false;
    position_ = 0.0;
    if (source_ != 0) alSourceStop(source_);
}

void AudioPlayback::set_paused(bool paused) {
    paused_ = paused;
    apply_output_state();
}

void AudioPlayback::set_suspended(bool suspended) {
    suspended_ = suspended;
    apply_output_state();
}

void AudioPlayback::set_pitch(float pitch) {
    // The negated comparison also turns away NaN, and `isfinite` turns away infinity; the earlier
    // pitch then stays in force.
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) {
        logf("audio: pitch must be a number above 0; got {}", pitch);
        return;
    }
    pitch_ = pitch;
    if (source_ != 0) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioPlayback::set_volume(float volume) {
    if (!(volume >= 0.0f) || !std::isfinite(volume)) {
        logf("audio: volume must be a number of at least 0; got {}", volume);
        return;
    }
    volume_ = volume;
    if (source_ != 0) alSourcef(source_, AL_GAIN, volume_);
}

bool AudioPlayback::update(double delta) {
    if (!running() || delta <= 0.0) return false;
    // The position is in stream time: at pitch 2, a step of 0.1 s moves it by 0.2 s.
    position_ += delta * pitch_;
    const double length = stream_->length();
    // Within half a sample of the end counts as the end, so summed frame steps that fall short by
    // a rounding error do not cost an extra frame.
    if (position_ >= length - 0.5 / stream_->sample_rate()) {
        if (!stream_->loop()) {
            playing_ = false;
            position_ = length;
            if (source_ != 0) alSourceStop(source_);
            return true;
        }
        // Keeps the overrun, so the loop does not drift: with a length of 2.0 s, 2.05 becomes
        // 0.05.
        position_ = std::fmod(position_, length);
    }
    if (stream_->streamed()) refill_chunks();
    return false;
}

bool AudioPlayback::ensure_source() {
    if (source_ != 0) return true;
    if (!AudioDevice::get().has_output()) return false;
    // OpenAL holds an error until it is read, so an older one is cleared here lest it be taken for
    // a failure of the call below.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        log("audio: the sound device has no free voice; this player stays silent");
        return false;
    }
    source_ = source;
    // Flat stereo sound: no position in space, no distance falloff.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcef(source_, AL_GAIN, volume_);
    return true;
}

// Brings the source in line with the flags: running means playing, playing but held means paused,
// anything else means stopped. It acts on a difference only, because `alSourcePlay` on a source
// that is already playing would restart it.
void AudioPlayback::apply_output_state() {
    if (source_ == 0) return;
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (running()) {
        if (state != AL_PLAYING) alSourcePlay(source_);
    } else if (playing_) {
        if (state == AL_PLAYING) alSourcePause(source_);
    } else if (state == AL_PLAYING || state == AL_PAUSED) {
        alSourceStop(source_);
    }
}

void AudioPlayback::rewind_output() {
    if (!ensure_source()) return;
    alSourceStop(source_);
    alSourceRewind(source_);
    // Empties the queue too, which frees the chunks to be filled again.
    alSourcei(source_, AL_BUFFER, 0);
    if (!stream_->streamed()) {
        alSourcei(source_, AL_LOOPING, stream_->loop() ? AL_TRUE : AL_FALSE);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(stream_->buffer()));
        return;
    }
    // Chunks are queued one after another, so a loop is a rewind of the reader, sample-exact.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    // A reader left from an earlier `play` belongs to the same stream, since `set_stream` drops it
    // through `detach_output`.
    if (decoder_) {
        decoder_->rewind();
    } else {
        decoder_ = stream_->open_decoder();
    }
    decoder_done_ = false;
    if (!decoder_) return;
    // The chunks are made together once and then reused, so the first one tells whether they
    // exist.
    if (chunks_[0] == 0) alGenBuffers(kChunkCount, chunks_.data());
    for (ALuint chunk : chunks_) {
        if (!fill_chunk(chunk)) break;
        alSourceQueueBuffers(source_, 1, &chunk);
    }
}

void AudioPlayback::detach_output() {
    if (source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    decoder_.reset();
    decoder_done_ = false;
}

bool AudioPlayback::fill_chunk(unsigned buffer) {
    if (!decoder_ || decoder_done_) return false;
    const int channels = decoder_->channels();
    chunk_samples_.resize(static_cast<size_t>(kChunkFrames * channels));
    const int64_t filled = decoder_->read_looping(chunk_samples_.data(), kChunkFrames, stream_->loop());
    // A short chunk is the last one but is still queued. A 20000-frame stream that does not loop
    // gives 8192, 8192 and 3616 frames, and the next call returns false.
    if (filled < kChunkFrames) decoder_done_ = true;
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk_samples_.data(),
                 static_cast<ALsizei>(filled * channels * sizeof(int16_t)), decoder_->sample_rate());
    return true;
}

void AudioPlayback::refill_chunks() {
    if (source_ == 0 || !decoder_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source_, 1, &chunk);
        // Once the reader is done, a played chunk stays out of the queue, which then runs dry at
        // the end of the sound.
        if (fill_chunk(chunk)) alSourceQueueBuffers(source_, 1, &chunk);
    }
    // A long frame can drain the queue; the source then stops and must be started again.
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // `update` gets here only for a running voice, so this cannot wake a paused one. The `queued`
    // test leaves a source with nothing more to play alone.
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
}

}  // namespace eng
