// A node that plays one stream at a time, following the tree's pause through its process mode.
#pragma once

#include <memory>

#include "engine/audio/audio_playback.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

// Sound effects that must go on under a pause set their process mode to ALWAYS; music left
// pausable stands still while the tree is paused and resumes where it was.
class AudioPlayer : public Node {
  public:
    explicit AudioPlayer(std::string name = "AudioPlayer");

    // Replaces the stream; whatever was playing ends at once, without `finished`.
    void set_stream(std::shared_ptr<const AudioStream> stream) { playback_.set_stream(std::move(stream)); }
    const std::shared_ptr<const AudioStream>& stream() const { return playback_.stream(); }

    // Starts the stream from its beginning and clears a pause.
    void play();
    // Ends playback at once, without `finished`.
    void stop() { playback_.stop(); }
    // True from `play` until the end or `stop`, paused or not.
    bool is_playing() const { return playback_.is_playing(); }

    void set_paused(bool paused) { playback_.set_paused(paused); }
    bool is_paused() const { return playback_.paused(); }

    // 1 is the stream's own speed; 0.9 plays it slower and lower.
    void set_pitch(float pitch) { playback_.set_pitch(pitch); }
    float pitch() const { return playback_.pitch(); }

    // Linear amplitude factor: 0 silent, 1 the stream's own level.
    void set_volume(float volume) { playback_.set_volume(volume); }
    float volume() const { return playback_.volume(); }

    // Seconds into the stream.
    double position() const { return playback_.position(); }
    // The voice underneath, for tests that look at what the sound device was told.
    const AudioPlayback& playback() const { return playback_; }

    // The stream reached its end (never for a looping stream).
    Signal<> finished;

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

  private:
    void follow_pause();

    AudioPlayback playback_;
    Connection frame_done_;
};

}  // namespace eng
