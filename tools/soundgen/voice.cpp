/*
 * Renders one voice sample by sample: source, optional filter, envelope, then gain and pan, added
 * to what the buffer already holds. Sweeps and decay are turned into a constant factor per frame
 * beforehand, so the loop multiplies instead of calling pow or exp.
 */
#include "tools/soundgen/voice.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/synth_random.h"

namespace soundgen {

namespace {
constexpr double kTau = 6.28318530717958647692;
// ln(1000): an exponential reaches -60 dB after this many time constants.
constexpr double kSixtyDb = 6.907755278982137;

// One cycle of a sine in a table read with linear interpolation: within 3e-7 of std::sin, and
// several times quicker, which matters with thousands of notes a track.
constexpr int kTableSize = 4096;
// One entry more than the cycle has steps, so that interpolation from the last step can read its
// right-hand neighbour.
const std::vector<double>& sine_table() {
    static const std::vector<double> table = [] {
        std::vector<double> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) t[static_cast<size_t>(i)] = std::sin(kTau * i / kTableSize);
        return t;
    }();
    return table;
}

// The phase must lie in [0, 1), or the index leaves the table.
double table_sine(const double* table, double phase) {
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const double frac = x - i;
    return table[i] + (table[i + 1] - table[i]) * frac;
}
}  // namespace

void VoiceRenderer::add(const Voice& v) {
    const int64_t frames_total = static_cast<int64_t>(buffer_.size()) / channels_;
    const int64_t first = std::llround(v.start * rate_);
    const int64_t count = std::llround(v.length * rate_);
    if (count <= 0 || frames_total == 0) return;

    // Pan -1, 0 and 1 become angles of 0, 45 and 90 degrees. The squares of cosine and sine add up
    // to 1, so the power stays equal across the field; the centre gets 0.707 on each side.
    const double angle = (std::clamp(v.pan, -1.0, 1.0) + 1.0) * kTau / 8.0;
    const double pan_left = channels_ == 1 ? 1.0 : std::cos(angle);
    const double pan_right = channels_ == 1 ? 1.0 : std::sin(angle);

    const double sweep_frames = (v.sweep > 0.0 ? v.sweep : v.length) * rate_;
    // After sweep_frames multiplications the pitch has reached freq_end: 140 to 45 Hz over 0.07 s
    // at 44100 Hz takes 3087 equal ratios.
    const double freq_step = v.freq_end > 0.0 ? std::pow(v.freq_end / v.freq, 1.0 / sweep_frames) : 1.0;
    const double cutoff_step =
        v.cutoff_end > 0.0 ? std::pow(v.cutoff_end / v.cutoff, 1.0 / sweep_frames) : 1.0;
    // With at least one frame of attack, even an attack of 0 starts on a silent sample.
    const int64_t attack_frames = std::max<int64_t>(1, std::llround(v.attack * rate_));
    const int64_t release_frames = std::max<int64_t>(1, std::llround(v.release * rate_));
    const double decay_step = v.decay > 0.0 ? std::exp(-kSixtyDb / (v.decay * rate_)) : 1.0;

    StateVariableFilter filter(v.filter, v.q);
    SynthRandom noise(v.seed);
    double freq = v.freq;
    double cutoff = v.cutoff;
    double phase = 0.0;
    double fall = 1.0;
    if (v.filtered) filter.set_cutoff(cutoff / rate_);
    const bool cutoff_moves = cutoff_step != 1.0;  // the decaying part of the envelope, 1 down to 0

    const double* table = sine_table().data();
    double wobble = 1.0;
    int64_t at = first;
    if (wrap_) {
        at %= frames_total;
        // The remainder of a negative start is negative in C++, so it is moved up into the buffer.
        if (at < 0) at += frames_total;
    }
    for (int64_t i = 0; i < count; ++i, ++at) {
        if (v.vibrato_cents > 0.0 && (i & 15) == 0) {
            // Vibrato moves slowly; a new factor every 16 samples is smooth enough.
            const double t = static_cast<double>(i) / rate_;
            // The depth grows over 0.2 s after the delay: with a delay of 0.2 s and 12 cents it is
            // 6 cents at 0.3 s.
            const double depth = std::clamp((t - v.vibrato_delay) / 0.2, 0.0, 1.0) * v.vibrato_cents;
            wobble = std::exp2(depth / 1200.0 * std::sin(kTau * v.vibrato_rate * t));
        }
        const double f = freq * wobble;
        double x;
        switch (v.wave) {
            case Voice::Wave::sine:
                x = table_sine(table, phase);
                break;
            case Voice::Wave::triangle:
                x = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            default:
                x = noise.signed_unit();
                break;
        }
        phase += f / rate_;
        if (phase >= 1.0) phase -= std::floor(phase);
        // Past the sweep both factors stop, and pitch and cutoff hold their end values.
        if (i < sweep_frames) {
            freq *= freq_step;
            cutoff *= cutoff_step;
        }
        if (v.filtered) {
            // The tangent is dear; a moving cutoff is re-tuned every eighth sample.
            if (cutoff_moves && i < sweep_frames && (i & 7) == 0) filter.set_cutoff(cutoff / rate_);
            x = filter.process(x);
        }

        double env;
        if (i < attack_frames) {
            env = static_cast<double>(i) / attack_frames;
        } else {
            // With a sustain of 0.5 the level falls from 1 to 0.5005 after `decay` seconds.
            env = v.sustain + (1.0 - v.sustain) * fall;
            fall *= decay_step;
        }
        const int64_t to_end = count - i;
        if (to_end < release_frames) env *= static_cast<double>(to_end) / release_frames;

        if (wrap_) {
            // One subtraction is enough since the position moves by one frame at a time; a voice
            // longer than the loop simply goes round again.
            if (at >= frames_total) at -= frames_total;
        } else if (at < 0 || at >= frames_total) {
            // Skipped only here, after source, filter and envelope have moved on, so a voice that
            // starts before the buffer enters it at the right point.
            continue;
        }
        const double s = x * env * v.gain;
        float* out = buffer_.data() + at * channels_;
        out[0] += static_cast<float>(s * pan_left);
        if (channels_ == 2) out[1] += static_cast<float>(s * pan_right);
    }
}

}  // namespace soundgen
