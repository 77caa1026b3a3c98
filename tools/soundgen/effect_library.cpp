/*
 * Describes each sound effect as a list of timed voices and mixes such a list into mono samples.
 * The recipe functions choose pitches, noise bands and envelopes through tone, noise and chime,
 * and set further Voice fields on the result before pushing it. Rendering sizes one buffer, has
 * VoiceRenderer add the voices to it and scales the peak last, so the gains inside a recipe only
 * set the balance between its voices.
 */
#include "tools/soundgen/effect_library.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/loudness.h"

namespace soundgen {

namespace {

using Mode = StateVariableFilter::Mode;
using Wave = Voice::Wave;

// Fields not passed here, such as sweep, vibrato and the filter, keep Voice's defaults until the
// caller changes them.
Voice tone(Wave wave, double start, double length, double freq, double freq_end, double attack, double decay,
           double gain) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.freq = freq;
    v.freq_end = freq_end;
    v.attack = attack;
    v.decay = decay;
    v.gain = gain;
    // The release takes at most a quarter of the voice: 0.07 s gives 0.0175 s, while anything from
    // 0.08 s up gets the full 0.02 s.
    v.release = std::min(0.02, length / 4);
    return v;
}

// Unlike tone, this turns the filter on and takes a seed, so layers in one recipe can be given
// different noise.
Voice noise(double start, double length, Mode mode, double cutoff, double cutoff_end, double q, double attack,
            double decay, double gain, uint64_t seed) {
    Voice v;
    v.wave = Wave::noise;
    v.start = start;
    v.length = length;
    v.filtered = true;
    v.filter = mode;
    v.cutoff = cutoff;
    v.cutoff_end = cutoff_end;
    v.q = q;
    v.attack = attack;
    v.decay = decay;
    v.gain = gain;
    v.seed = seed;
    v.release = std::min(0.03, length / 4);
    return v;
}

// A struck chime: a fundamental with two quicker-fading overtones and a short strike of noise.
void chime(std::vector<Voice>& out, double start, double freq, double decay, double gain, uint64_t seed) {
    out.push_back(tone(Wave::sine, start, decay * 1.1, freq, 0, 0.002, decay, gain));
    out.push_back(tone(Wave::sine, start, decay * 0.6, freq * 2.0, 0, 0.002, decay * 0.5, gain * 0.35));
    out.push_back(tone(Wave::sine, start, decay * 0.35, freq * 3.01, 0, 0.001, decay * 0.25, gain * 0.12));
    out.push_back(noise(start, 0.03, Mode::highpass, 5000, 0, 0.8, 0.0005, 0.02, gain * 0.08, seed));
}

// Frequency of a note counted in semitones from A4.
double note(int semitones_from_a4) { return 440.0 * std::exp2(semitones_from_a4 / 12.0); }

EffectRecipe button_hover() {
    EffectRecipe r{"button_hover", "key", 0.08, 0.3, {}};
    r.voices.push_back(tone(Wave::sine, 0, 0.07, 2100, 1800, 0.002, 0.05, 1.0));
    r.voices.push_back(noise(0, 0.02, Mode::bandpass, 4500, 0, 1.5, 0.0005, 0.012, 0.5, 11));
    return r;
}

EffectRecipe button_down() {
    EffectRecipe r{"button_down", "key", 0.12, 0.55, {}};
    r.voices.push_back(tone(Wave::triangle, 0, 0.11, 720, 430, 0.002, 0.08, 1.0));
    r.voices.push_back(tone(Wave::sine, 0, 0.09, 360, 220, 0.002, 0.07, 0.6));
    r.voices.push_back(noise(0, 0.03, Mode::lowpass, 2600, 1200, 0.9, 0.0005, 0.02, 0.5, 12));
    return r;
}

EffectRecipe button_up() {
    EffectRecipe r{"button_up", "key", 0.16, 0.55, {}};
    r.voices.push_back(tone(Wave::sine, 0, 0.15, 880, 1320, 0.003, 0.11, 1.0));
    r.voices.push_back(tone(Wave::triangle, 0.01, 0.08, 1760, 2200, 0.002, 0.05, 0.25));
    r.voices.push_back(noise(0, 0.02, Mode::bandpass, 3500, 0, 1.2, 0.0005, 0.012, 0.3, 13));
    return r;
}

EffectRecipe puzzle_collect() {
    EffectRecipe r{"puzzle_collect", "key", 1.4, 0.8, {}};
    // C6 E6 G6 C7, rising.
    const int steps[] = {3, 7, 10, 15};
    // Adding 12 lifts the steps an octave: 3 becomes 15 semitones above A4, about 1046.5 Hz.
    // Starts run from 0 to 0.225 s while decays shrink from 0.9 to 0.6 s, so the later notes do
    // not outlast the first.
    for (int i = 0; i < 4; ++i) chime(r.voices, 0.075 * i, note(steps[i] + 12), 0.9 - 0.1 * i, 1.0, 20 + i);
    r.voices.push_back(noise(0.2, 0.9, Mode::highpass, 7000, 9000, 0.7, 0.05, 0.8, 0.08, 25));
    return r;
}

// The swell is the attack in seconds and must stay below the length, as the rest becomes the
// decay: 0.42 with a swell of 0.16 leaves 0.26.
EffectRecipe swish(const std::string& name, double seconds, double low, double high, double swell,
                   uint64_t seed) {
    EffectRecipe r{name, "key", seconds, 0.7, {}};
    // Band-passed noise whose centre sweeps up while it swells and fades: air moving past.
    Voice air = noise(0, seconds, Mode::bandpass, low, high, 1.4, swell, seconds - swell, 1.0, seed);
    air.sweep = seconds * 0.8;
    r.voices.push_back(air);
    // A lower layer at half the gain, sweeping 360 to 720 when low is 450. It uses seed + 1, so
    // callers should leave that number free after each seed they pass.
    Voice body = noise(0, seconds, Mode::lowpass, low * 0.8, low * 1.6, 0.8, swell * 1.2, seconds - swell,
                       0.5, seed + 1);
    r.voices.push_back(body);
    return r;
}

EffectRecipe spin() {
    EffectRecipe r{"spin", "key", 1.8, 0.7, {}};
    Voice rise = tone(Wave::sine, 0, 1.8, 320, 1250, 0.45, 1.6, 1.0);
    rise.sweep = 1.7;
    rise.vibrato_rate = 9.0;
    rise.vibrato_cents = 45.0;
    r.voices.push_back(rise);
    // Copied only after sweep and vibrato are set, so both layers bend together and the shimmer
    // stays an octave up, from 640 to 2500 Hz.
    Voice shimmer = rise;
    shimmer.wave = Wave::triangle;
    shimmer.freq *= 2.0;
    shimmer.freq_end *= 2.0;
    shimmer.gain = 0.15;
    r.voices.push_back(shimmer);
    Voice air = noise(0, 1.8, Mode::bandpass, 700, 4200, 2.0, 0.6, 1.3, 0.45, 31);
    air.sweep = 1.7;
    r.voices.push_back(air);
    return r;
}

EffectRecipe crash() {
    EffectRecipe r{"crash", "key", 1.9, 0.85, {}};
    r.voices.push_back(noise(0, 1.9, Mode::highpass, 3200, 0, 0.7, 0.002, 1.7, 1.0, 41));
    r.voices.push_back(noise(0, 1.2, Mode::bandpass, 6500, 5000, 1.2, 0.001, 0.9, 0.5, 42));
    r.voices.push_back(tone(Wave::sine, 0, 0.45, 130, 48, 0.002, 0.4, 0.9));
    r.voices.push_back(noise(0, 0.25, Mode::lowpass, 900, 300, 0.8, 0.001, 0.2, 0.6, 43));
    return r;
}

EffectRecipe timer() {
    EffectRecipe r{"timer", "key", 0.1, 0.6, {}};
    // A woodblock tick.
    r.voices.push_back(tone(Wave::triangle, 0, 0.09, 1480, 1400, 0.001, 0.05, 1.0));
    r.voices.push_back(tone(Wave::sine, 0, 0.05, 2960, 0, 0.0005, 0.025, 0.4));
    r.voices.push_back(noise(0, 0.015, Mode::bandpass, 2500, 0, 2.0, 0.0003, 0.008, 0.4, 51));
    return r;
}

// Two notes a fifth apart, rising: the bright answer to a find.
EffectRecipe found(int index, int semitones) {
    EffectRecipe r{"found_" + std::to_string(index), "found", 0.85, 0.75, {}};
    // The second chime starts while the first still rings and ends at 0.07 + 0.77 = 0.84 s, just
    // inside the 0.85 s. For found_1 the two are 880 Hz and about 1318.5 Hz.
    chime(r.voices, 0.0, note(semitones), 0.6, 0.8, 60 + index);
    chime(r.voices, 0.07, note(semitones + 7), 0.7, 1.0, 70 + index);
    return r;
}

EffectRecipe found_final() {
    EffectRecipe r{"found_final", "found_final", 1.8, 0.8, {}};
    // A major arpeggio up two octaves, then a held chord and sparkle.
    const int steps[] = {0, 4, 7, 12, 16, 19, 24};
    for (int i = 0; i < 7; ++i) chime(r.voices, 0.06 * i, note(steps[i]), 1.0 - 0.05 * i, 0.8, 80 + i);
    for (int s : {12, 16, 19}) chime(r.voices, 0.45, note(s), 1.3, 0.45, 90 + s);
    r.voices.push_back(noise(0.3, 1.4, Mode::highpass, 6500, 9500, 0.7, 0.1, 1.2, 0.07, 99));
    return r;
}

EffectRecipe miss() {
    EffectRecipe r{"miss", "miss", 0.45, 0.8, {}};
    // A low thud: a falling sine, a duller triangle under it and a short muffled knock.
    r.voices.push_back(tone(Wave::sine, 0, 0.42, 170, 52, 0.003, 0.35, 1.0));
    Voice under = tone(Wave::triangle, 0, 0.3, 85, 60, 0.003, 0.22, 0.35);
    under.filtered = true;
    under.cutoff = 400;
    r.voices.push_back(under);
    r.voices.push_back(noise(0, 0.1, Mode::lowpass, 500, 200, 0.9, 0.001, 0.07, 0.5, 101));
    return r;
}

}  // namespace

// A recipe has to be listed here to be made: main turns this list into jobs, and the found entries
// reach the manifest in this order.
std::vector<EffectRecipe> EffectLibrary::recipes() {
    return {
        button_hover(),
        button_down(),
        button_up(),
        puzzle_collect(),
        swish("swish", 0.42, 450, 2800, 0.16, 111),
        swish("slow_swish", 0.8, 300, 1600, 0.35, 121),
        spin(),
        crash(),
        timer(),
        found(1, 12),  // A5
        found(2, 14),  // B5
        found(3, 15),  // C6
        found_final(),
        miss(),
    };
}

std::vector<float> EffectLibrary::render(const EffectRecipe& recipe, int rate) {
    double seconds = recipe.seconds;
    // A voice that rings past the stated length stretches the buffer instead of being cut: the
    // held chord of found_final ends at 0.45 + 1.43 = 1.88 s, not 1.8 s, giving 82908 samples at
    // 44100.
    for (const Voice& v : recipe.voices) seconds = std::max(seconds, v.start + v.length);
    std::vector<float> samples(static_cast<size_t>(std::llround(seconds * rate)), 0.0f);
    VoiceRenderer renderer(samples, 1, rate, false);
    for (const Voice& v : recipe.voices) renderer.add(v);
    // Has to follow the last voice, since only the full mix shows the real peak.
    Loudness::normalise_peak(samples, recipe.peak);
    return samples;
}

}  // namespace soundgen
