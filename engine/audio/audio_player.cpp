#include "engine/audio/audio_player.h"

#include "engine/core/scene_tree.h"

namespace eng {

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

void AudioPlayer::play() {
    playback_.play();
    follow_pause();
}

void AudioPlayer::_enter_tree() {
    // A paused node gets no _process, so the end of every frame is where a pause is noticed.
    frame_done_ = tree()->process_frame_done.connect(this, [this](double) { follow_pause(); });
    follow_pause();
}

void AudioPlayer::_exit_tree() {
    tree()->process_frame_done.disconnect(frame_done_);
    frame_done_ = {};
    playback_.stop();
}

void AudioPlayer::_process(double delta) {
    playback_.set_suspended(false);
    if (playback_.update(delta)) finished.emit();
}

void AudioPlayer::follow_pause() { playback_.set_suspended(!can_process()); }

}  // namespace eng
