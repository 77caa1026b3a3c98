/*
 * Each note of the score becomes one or more voices, added to one of two stereo buffers as long as
 * the loop: pad, bass and drums go to the dry one, pluck, bell and lead to the one that feeds the
 * echo. Both buffers wrap, so a note near the end rings on over the start. The echo is worked out
 * from the second buffer and mixed into the first, then the second is added as it stands, and the
 * level is set last.
 */
#include "tools/soundgen/music_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/soundgen/loudness.h"

namespace soundgen {

namespace {

using Instrument = Score::Instrument;
using Mode = StateVariableFilter::Mode;
using Wave = Voice::Wave;

// Equal temperament around A at 440 Hz: note 69 gives 440, and 57, twelve semitones lower, gives
// 220.
double frequency(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace

// Rounding happens once, here, and all later timing builds on the rounded beat. At 44100 Hz and
// 110 bpm a beat is 24054.5 frames and becomes 24055. The style is kept by reference, so it must
// outlive the renderer.
MusicRenderer::MusicRenderer(const MusicStyle& style, int rate)
    : style_(style), rate_(rate), frames_per_beat_(std::llround(rate * 60.0 / style.bpm)) {}

std::vector<float> MusicRenderer::render(const Score& score) const {
    const size_t samples = static_cast<size_t>(score.beats() * frames_per_beat_ * 2);
    std::vector<float> dry(samples, 0.0f);
    std::vector<float> echoed(samples, 0.0f);
    VoiceRenderer dry_out(dry, 2, rate_, true);
    VoiceRenderer echoed_out(echoed, 2, rate_, true);
    // Each note gets its own seed, counted up from the style's, so noise differs from hit to hit
    // yet repeats exactly on the next run. Style seed 1 gives the first note 1000004. Reordering
    // the notes changes which noise each one gets.
    uint64_t seed = style_.seed * 1000003u;
    for (const Score::Note& note : score.notes) add_note(note, dry_out, echoed_out, ++seed);

    // The echo reads the second buffer, which must hold all its notes by now: the echo of a late
    // note can land on the first bars.
    add_echo(dry, echoed);
    for (size_t i = 0; i < samples; ++i) dry[i] += echoed[i];
    // This comes after the mixing so that the echo counts towards the level too.
    Loudness::normalise_rms(dry, kTargetRms, kCeiling);
    return dry;
}

void MusicRenderer::add_note(const Score::Note& n, VoiceRenderer& dry, VoiceRenderer& echoed,
                             uint64_t seed) const {
    // Taken from the rounded beat, not from the tempo, so that a note on beat 8 starts exactly 8 *
    // frames_per_beat_ frames in, without drift over a long track.
    const double beat_seconds = static_cast<double>(frames_per_beat_) / rate_;
    const double start = n.beat * beat_seconds;
    const double held = n.beats * beat_seconds;
    const double f = frequency(n.midi);
    const double v = n.velocity;
    // One voice object serves all layers of a note. What a layer sets stays set for the next, so a
    // later layer changes only what differs, and must switch the filter off itself if it wants
    // none.
    Voice voice;
    voice.start = start;
    voice.seed = seed;

    switch (n.instrument) {
        case Instrument::pad: {
            // Two triangles a few cents apart, spread left and right, softened by a low-pass.
            voice.wave = Wave::triangle;
            voice.attack = 0.35;
            voice.release = 0.7;
            // The release is added to the held time, so the fade begins when the note's beats are
            // over and overlaps the next chord.
            voice.length = held + voice.release;
            voice.filtered = true;
            voice.cutoff = 1600;
            voice.gain = 0.055 * v;
            for (double side : {-1.0, 1.0}) {
                voice.freq = f * std::exp2(side * 7.0 / 1200.0);
                voice.pan = 0.6 * side;
                dry.add(voice);
            }
            // A quiet sine an octave below, in the middle, with the same slow attack and release
            // as the triangles.
            voice.wave = Wave::sine;
            voice.filtered = false;
            voice.freq = f * 0.5;
            voice.pan = 0.0;
            voice.gain = 0.03 * v;
            dry.add(voice);
            break;
        }
        case Instrument::bass:
            voice.wave = Wave::sine;
            voice.freq = f;
            voice.attack = 0.008;
            voice.decay = 0.6;
            voice.sustain = 0.5;
            voice.release = 0.06;
            voice.length = held + voice.release;
            voice.gain = 0.22 * v;
            dry.add(voice);
            // The same pitch and envelope again as a triangle, whose overtones are cut above about
            // 700 Hz.
            voice.wave = Wave::triangle;
            voice.filtered = true;
            voice.cutoff = 700;
            voice.gain = 0.08 * v;
            dry.add(voice);
            break;
        case Instrument::pluck:
            voice.wave = Wave::triangle;
            voice.freq = f;
            voice.attack = 0.003;
            voice.decay = 0.45;
            voice.release = 0.05;
            // Rings for twice the written length but no more than 0.6 s before the release: held
            // for 0.2 s it lasts 0.45 s, held for 0.5 s it lasts 0.65 s.
            voice.length = std::min(held * 2.0, 0.6) + voice.release;
            voice.filtered = true;
            voice.cutoff = 3200;
            voice.cutoff_end = 900;
            voice.pan = -0.35;
            voice.gain = 0.09 * v;
            echoed.add(voice);
            voice.wave = Wave::sine;
            voice.filtered = false;
            voice.freq = f * 2.0;
            voice.decay = 0.2;
            voice.gain = 0.03 * v;
            echoed.add(voice);
            break;
        case Instrument::bell:
            // A fundamental and two inharmonic partials that die away sooner.
            voice.wave = Wave::sine;
            voice.attack = 0.002;
            voice.pan = 0.3;
            voice.release = 0.05;
            for (auto [ratio, gain, decay] :
                 {std::tuple{1.0, 0.11, 1.4}, {2.76, 0.035, 0.6}, {5.4, 0.012, 0.25}}) {
                voice.freq = f * ratio;
                voice.decay = decay;
                // A short note still rings until its partial has decayed. Held for 0.3 s, the
                // fundamental lasts 1.45 s and the highest partial 0.35 s.
                voice.length = std::max(held, decay) + voice.release;
                voice.gain = gain * v;
                echoed.add(voice);
            }
            break;
        case Instrument::lead:
            voice.wave = Wave::triangle;
            voice.freq = f;
            voice.attack = 0.02;
            voice.decay = 0.9;
            voice.sustain = 0.6;
            voice.release = 0.08;
            voice.length = held + voice.release;
            voice.filtered = true;
            voice.cutoff = 3000;
            voice.vibrato_rate = 5.5;
            voice.vibrato_cents = 12.0;
            voice.vibrato_delay = 0.2;
            voice.pan = 0.15;
            voice.gain = 0.14 * v;
            echoed.add(voice);
            // The sine keeps the vibrato settings and the pitch of the triangle, so both layers
            // waver in step.
            voice.wave = Wave::sine;
            voice.filtered = false;
            voice.gain = 0.07 * v;
            echoed.add(voice);
            break;
        case Instrument::kick:
            voice.wave = Wave::sine;
            voice.freq = 140;
            // The pitch drops from 140 to 45 Hz in the first 0.07 s and then stays there. Like the
            // other drums, the kick has a fixed length and takes no notice of the note's pitch or
            // beats.
            voice.freq_end = 45;
            voice.sweep = 0.07;
            voice.attack = 0.001;
            voice.decay = 0.3;
            voice.release = 0.02;
            voice.length = 0.32;
            voice.gain = 0.45 * v;
            dry.add(voice);
            break;
        case Instrument::snare:
            voice.wave = Wave::noise;
            voice.filtered = true;
            voice.filter = Mode::bandpass;
            voice.cutoff = 1900;
            voice.q = 0.7;
            voice.attack = 0.001;
            voice.decay = 0.16;
            voice.release = 0.02;
            voice.length = 0.18;
            voice.pan = 0.05;
            voice.gain = 0.3 * v;
            dry.add(voice);
            // A short tone under the noise: it keeps the length of 0.18 s but is 60 dB down after
            // about 0.07 s.
            voice.wave = Wave::triangle;
            voice.filtered = false;
            voice.freq = 185;
            voice.decay = 0.07;
            voice.gain = 0.15 * v;
            dry.add(voice);
            break;
        case Instrument::hat:
            voice.wave = Wave::noise;
            voice.filtered = true;
            voice.filter = Mode::highpass;
            voice.cutoff = 7500;
            voice.attack = 0.0005;
            voice.decay = 0.04;
            voice.release = 0.01;
            voice.length = 0.05;
            voice.pan = 0.3;
            voice.gain = 0.16 * v;
            dry.add(voice);
            break;
        case Instrument::shaker:
            voice.wave = Wave::noise;
            voice.filtered = true;
            voice.filter = Mode::bandpass;
            voice.cutoff = 6000;
            voice.q = 1.0;
            // A slower attack than the snare's or hat's makes this noise swell in instead of
            // striking.
            voice.attack = 0.012;
            voice.decay = 0.05;
            voice.release = 0.02;
            voice.length = 0.08;
            voice.pan = -0.2;
            voice.gain = 0.12 * v;
            dry.add(voice);
            break;
    }
}

void MusicRenderer::add_echo(std::vector<float>& out, const std::vector<float>& source) const {
    // A ping-pong echo at a dotted eighth, run twice round the loop so that the echoes of the
    // last bars sound over the first ones, as they would when the track plays again.
    const int64_t frames = static_cast<int64_t>(source.size()) / 2;
    // Three quarters of a beat, cut to a whole frame: 24055 frames a beat give 18041.
    const int64_t delay = frames_per_beat_ * 3 / 4;
    const float feedback = 0.38f, input = 0.5f, level = 0.35f, damp = 0.35f;
    std::vector<float> left(static_cast<size_t>(frames), 0.0f), right(static_cast<size_t>(frames), 0.0f);
    float low_left = 0.0f, low_right = 0.0f;
    // The first round starts with empty delay lines, so its opening frames hear no echo. The
    // second overwrites every frame, now reading the tail the first round left at the end.
    for (int64_t n = 0; n < 2 * frames; ++n) {
        const size_t i = static_cast<size_t>(n % frames);
        // The frame one delay earlier, wrapped round the loop. Reducing the delay first and adding
        // frames keeps the dividend from going negative when n is 0.
        const size_t from = static_cast<size_t>((n - delay % frames + frames) % frames);
        // Each echo loses some treble: a one-pole low-pass on what is fed back.
        low_left += damp * (right[from] - low_left);
        low_right += damp * (left[from] - low_right);
        // Left is fed from the right line and right from the left, so each repeat changes sides at
        // 0.38 of the strength before, less the treble lost.
        left[i] = input * source[2 * from] + feedback * low_left;
        right[i] = input * source[2 * from + 1] + feedback * low_right;
    }
    for (int64_t i = 0; i < frames; ++i) {
        out[static_cast<size_t>(2 * i)] += level * left[static_cast<size_t>(i)];
        out[static_cast<size_t>(2 * i + 1)] += level * right[static_cast<size_t>(i)];
    }
}

}  // namespace soundgen
