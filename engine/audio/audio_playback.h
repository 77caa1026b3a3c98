// One voice playing a stream: its state follows the frame clock; OpenAL only mirrors it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_stream.h"

namespace eng {

// The state is kept here, not read back from OpenAL, so a run with no sound device (or one
// driven by a fixed test step) plays, pauses and finishes exactly like one with a device.
class AudioPlayback {
  public:
    AudioPlayback();
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // Replaces the stream; whatever was playing ends at once, with no finished notice.
    void set_stream(std::shared_ptr<const AudioStream> stream);
    const std::shared_ptr<const AudioStream>& stream() const { return stream_; }

    // Starts the stream from its beginning and clears a pause; does nothing without a stream.
    void play();
    // Ends playback at once, with no finished notice. The pause flag is left as it is.
    void stop();
    // True from `play` until the stream finishes or is stopped; a pause does not change it.
    bool is_playing() const { return playing_; }

    // A paused voice keeps its place and goes on from there when unpaused.
    void set_paused(bool paused);
    bool paused() const { return paused_; }

    // Holds the voice still without touching its pause flag (the tree's pause does this).
    void set_suspended(bool suspended);
    bool suspended() const { return suspended_; }

    // Speed and pitch together: 1 is the stream's own; must be above 0.
    void set_pitch(float pitch);
    float pitch() const { return pitch_; }

    // Linear amplitude factor, 0 for silence, 1 for the stream's own level.
    void set_volume(float volume);
    float volume() const { return volume_; }

    // Seconds into the stream.
    double position() const { return position_; }

    // Advances by one frame's time; true when the stream reached its end during this step.
    bool update(double delta);

    // The OpenAL source, 0 while there is none; for tests that check what the device was told.
    unsigned source() const { return source_; }

  private:
    static constexpr int kChunkFrames = 8192;
    static constexpr int kChunkCount = 4;

    bool ensure_source();
    void apply_output_state();
    void rewind_output();
    void detach_output();
    bool fill_chunk(unsigned buffer);
    void refill_chunks();
    bool running() const { return playing_ && !paused_ && !suspended_; }

    std::shared_ptr<const AudioStream> stream_;
    bool playing_ = false;
    bool paused_ = false;
    bool suspended_ = false;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    double position_ = 0.0;

    unsigned source_ = 0;
    std::array<unsigned, kChunkCount> chunks_{};
    std::unique_ptr<AudioDecoder> decoder_;
    std::vector<int16_t> chunk_samples_;
    bool decoder_done_ = false;
};

}  // namespace eng
