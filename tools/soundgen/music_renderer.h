// Turns a score into a stereo loop: instruments from voices, a ping-pong echo, one loudness.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/music_style.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/voice.h"

namespace soundgen {

class MusicRenderer {
  public:
    // The RMS every track is brought to, and the peak none may pass.
    static constexpr double kTargetRms = 0.125;
    static constexpr double kCeiling = 0.89;

    MusicRenderer(const MusicStyle& style, int rate);

    // Frames in one beat: whole, so every beat and the loop's length fall on exact samples.
    int64_t frames_per_beat() const { return frames_per_beat_; }
    // Interleaved stereo; its length is the score's beats to the sample, and what rings past the
    // end is folded back onto the start, so it loops without a seam.
    std::vector<float> render(const Score& score) const;

  private:
    void add_note(const Score::Note& note, VoiceRenderer& dry, VoiceRenderer& echoed, uint64_t seed) const;
    void add_echo(std::vector<float>& out, const std::vector<float>& source) const;

    const MusicStyle& style_;
    int rate_;
    int64_t frames_per_beat_;
};

}  // namespace soundgen
