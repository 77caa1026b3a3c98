// One layer of a sound: a sine, triangle or noise source with a pitch sweep, an attack-decay
// envelope, an optional filter sweep, vibrato and a place in the stereo field.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/state_variable_filter.h"

namespace soundgen {

struct Voice {
    enum class Wave { sine, triangle, noise };

    Wave wave = Wave::sine;
    double start = 0.0;   // seconds into the sound
    double length = 0.1;  // seconds, release included
    // Hz; the pitch moves exponentially to `freq_end` over `sweep` seconds (0: the whole length).
    double freq = 440.0;
    double freq_end = 0.0;  // 0: no sweep
    double sweep = 0.0;
    // Linear rise, then an exponential fall towards `sustain` reaching -60 dB of the way after
    // `decay` seconds (0: no fall); the last `release` seconds fade linearly to silence.
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 0.0;
    double release = 0.005;
    double gain = 1.0;
    double pan = 0.0;  // -1 left, 1 right
    // Filter on the source, with a cutoff sweep like the pitch's; q sets the resonance.
    bool filtered = false;
    StateVariableFilter::Mode filter = StateVariableFilter::Mode::lowpass;
    double cutoff = 1000.0;
    double cutoff_end = 0.0;
    double q = 0.707;
    // Pitch wobble that fades in after `vibrato_delay` seconds.
    double vibrato_rate = 0.0;
    double vibrato_cents = 0.0;
    double vibrato_delay = 0.0;
    uint64_t seed = 1;  // of the noise
};

// Adds voices into an interleaved buffer. A looping buffer wraps what runs past its end back to
// its start, so the loop seam is continuous to the sample.
class VoiceRenderer {
  public:
    VoiceRenderer(std::vector<float>& buffer, int channels, int rate, bool wrap)
        : buffer_(buffer), channels_(channels), rate_(rate), wrap_(wrap) {}

    void add(const Voice& voice);

  private:
    std::vector<float>& buffer_;
    int channels_;
    int rate_;
    bool wrap_;
};

}  // namespace soundgen
