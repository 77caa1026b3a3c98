/*
 * Turns a style into a list of notes timed in beats. Two motifs are made first; then each pass
 * through the chord progression appends pad, bass, arpeggio and drums bar by bar and, unless its
 * section is a C, lays a motif over them. Harmony and melody are worked out in scale degrees and
 * become MIDI notes through pitch. All choices draw on one generator seeded by the style, so an
 * added or moved draw changes what is chosen after it. A section's melody follows its whole
 * backing, so the notes are not in time order.
 */
#include "tools/soundgen/music_composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {

using Instrument = Score::Instrument;

const std::vector<int>& scale_of(MusicStyle::Scale scale) {
    static const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
    static const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10};
    static const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};
    switch (scale) {
        case MusicStyle::Scale::minor:
            return minor;
        case MusicStyle::Scale::dorian:
            return dorian;
        default:
            return major;
    }
}

// Rounds down where plain division rounds towards zero: -1 over 7 gives -1, not 0, so degrees
// below the root fall into the octave beneath.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The note of `midi`'s pitch class that lies in [low, low + 12).
int into_octave(int midi, int low) { return low + ((midi - low) % 12 + 12) % 12; }

}  // namespace

MusicComposer::MusicComposer(const MusicStyle& style)
    : style_(style), scale_(scale_of(style.scale)), random_(style.seed) {}

// Degrees count scale steps from 0 and may be negative or above 6. In major with base 60, degree 9
// gives 60 + 12 + 4 = 76 and -1 gives 60 - 12 + 11 = 59.
int MusicComposer::pitch(int degree, int base) const {
    return base + 12 * floor_div(degree, 7) + scale_[static_cast<size_t>(((degree % 7) + 7) % 7)];
}

// Stacks every other scale degree into a triad. The bar wraps round the progression, which must
// not be empty, so the bar after the last one gives the first chord again.
std::vector<int> MusicComposer::chord(int bar) const {
    const int d = style_.progression[static_cast<size_t>(bar) % style_.progression.size()];
    return {d, d + 2, d + 4};
}

Score MusicComposer::compose() {
    Score score;
    const int per_cycle = static_cast<int>(style_.progression.size());
    const double cycle_seconds = per_cycle * Score::kBeatsPerBar * 60.0 / style_.bpm;
    // Rounding up to whole cycles ends the piece where the progression would start again: 4 chords
    // at 120 bpm last 8 s, so a minimum of 60 s gives 8 cycles, 32 bars.
    const int cycles = static_cast<int>(std::ceil(style_.min_seconds / cycle_seconds));
    score.bars = cycles * per_cycle;

    const Motif motif_a = make_motif();
    const Motif motif_b = make_motif();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const char kind = style_.sections[static_cast<size_t>(cycle) % style_.sections.size()];
        const int first = cycle * per_cycle;
        for (int bar = first; bar < first + per_cycle; ++bar) {
            add_chords(score, bar);
            add_bass(score, bar);
            add_arpeggio(score, bar);
            add_drums(score, bar, bar == first + per_cycle - 1);
        }
        if (kind == 'C') continue;
        for (int phrase = first; phrase < first + per_cycle; phrase += 2) {
            const bool last = phrase + 2 >= first + per_cycle;
            add_melody(score, kind == 'A' ? motif_a : motif_b, phrase, last, kind == 'A' ? 0 : 2);
        }
    }
    return score;
}

// Fills up to 16 half-beat slots, two bars, with steps relative to the note before, so one motif
// can be laid over different chords.
MusicComposer::Motif MusicComposer::make_motif() {
    const double d = style_.density;
    struct Choice {
        int length;
        double weight;
    };
    const Choice lengths[] = {{1, 0.1 + 0.4 * d}, {2, 0.35},           {3, 0.1},
                              {4, 0.3 - 0.2 * d}, {6, 0.1 - 0.05 * d}, {8, 0.15 - 0.1 * d}};
    const int steps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 2, -3, 3, 4, -4};
    // Most phrases stop a quarter early to breathe.
    const int end = random_.chance(0.7) ? 14 : 16;

    Motif motif;
    int slot = 0;
    while (slot < end) {
        double total = 0.0;
        for (const Choice& c : lengths) total += c.weight;
        // A weighted draw: at density 0.5 the weights sum to 1.125, so a unit of 0.5 gives 0.5625;
        // taking off 0.3 and then 0.35 goes below zero at the second choice, length 2.
        double pick = random_.unit() * total;
        int length = 2;
        for (const Choice& c : lengths) {
            pick -= c.weight;
            if (pick < 0.0) {
                length = c.length;
                break;
            }
        }
        // A long note starts on a beat; an odd one keeps the following notes off the beat.
        if (length >= 6 && slot % 4 != 0) length = 2;
        length = std::min(length, end - slot);
        // The first note is exempt from resting, so each motif has something to play.
        const bool rest = slot > 0 && random_.chance(0.12);
        motif.push_back({slot, length, steps[random_.below(static_cast<int>(std::size(steps)))], rest});
        slot += length;
    }
    return motif;
}

void MusicComposer::add_melody(Score& score, const Motif& motif, int first_bar, bool cadence, int shift) {
    const Instrument instrument = style_.lead == MusicStyle::Part::bell ? Instrument::bell : Instrument::lead;
    int last_sounding = -1;
    for (size_t i = 0; i < motif.size(); ++i) {
        if (!motif[i].rest) last_sounding = static_cast<int>(i);
    }
    // Bounds in scale degrees before the shift. A melody leaving them is mirrored back, so 17
    // becomes 2 * 14 - 17 = 11 instead of sticking at the edge.
    const int low = 3, high = 14;
    for (size_t i = 0; i < motif.size(); ++i) {
        const MotifNote& n = motif[i];
        if (n.rest) continue;
        const int bar = first_bar + n.slot / 8;
        int degree = melody_degree_ + n.step + shift;
        if (degree > high + shift) degree = 2 * (high + shift) - degree;
        if (degree < low + shift) degree = 2 * (low + shift) - degree;
        const std::vector<int> tones = chord(bar);
        const bool strong = n.slot % 4 == 0;
        const bool ending = cadence && static_cast<int>(i) == last_sounding;
        if (strong || ending) {
            // Strong beats land on the chord; a section's last note on the chord's root.
            int best = degree;
            int best_distance = 99;
            // The search runs upwards and a tie keeps the lower tone: with tones 0, 2 and 4,
            // degree 8 lies one step from both 7 and 9 and becomes 7.
            for (int octave = -1; octave <= 3; ++octave) {
                for (size_t t = 0; t < (ending ? 1u : tones.size()); ++t) {
                    const int candidate = tones[t] + 7 * octave;
                    const int distance = std::abs(candidate - degree);
                    if (distance < best_distance) {
                        best = candidate;
                        best_distance = distance;
                    }
                }
            }
            degree = best;
        }
        // The shift is taken off again, or each note of a shifted section would climb by 2 more.
        // The position carries on into the next phrase.
        melody_degree_ = degree - shift;
        const double beat = bar * Score::kBeatsPerBar + (n.slot % 8) * 0.5;
        // A bell dies away where a lead holds on, so a bell melody strikes harder to stay on top.
        const double weight = instrument == Instrument::bell ? 1.6 : 1.0;
        const double velocity = weight * ((strong ? 0.9 : 0.75) + 0.08 * random_.signed_unit());
        score.notes.push_back(
            {instrument, beat, n.length * 0.5 * 0.92, pitch(degree, style_.root + 12), velocity});
    }
}

void MusicComposer::add_chords(Score& score, int bar) {
    for (int degree : chord(bar)) {
        // Folding the tones into one fixed span of twelve semitones keeps successive chords close
        // together: with root 60 in major, the chord on degree 0 becomes 67, 72, 76 and the one on
        // degree 3 becomes 65, 69, 72.
        const int midi = into_octave(pitch(degree, style_.root), style_.root + 5);
        score.notes.push_back({Instrument::pad, bar * 4.0, 4.0, midi, 0.8});
    }
}

void MusicComposer::add_bass(Score& score, int bar) {
    const std::vector<int> tones = chord(bar);
    // This root is the chord's, placed in the octave under the key's root, and the fifth is then
    // folded to lie above it: key root 60 and degree 0 give 48 and 55.
    const int root = into_octave(pitch(tones[0], style_.root), style_.root - 12);
    const int fifth = into_octave(pitch(tones[2], style_.root), root);
    const double b = bar * 4.0;
    auto add = [&](double beat, double beats, int midi, double velocity) {
        score.notes.push_back({Instrument::bass, b + beat, beats * 0.95, midi, velocity});
    };
    switch (style_.bass) {
        case MusicStyle::Bass::halves:
            add(0, 2, root, 0.9);
            add(2, 2, random_.chance(0.5) ? fifth : root, 0.75);
            break;
        case MusicStyle::Bass::root_fifth: {
            add(0, 1, root, 0.9);
            add(1, 1, fifth, 0.7);
            add(2, 1, root, 0.8);
            // Now and then a step towards the next chord instead of the fifth.
            const int next = into_octave(pitch(chord(bar + 1)[0], style_.root), style_.root - 12);
            // The step lands a semitone short of the next chord's root, from below when that root
            // is higher: 48 going to 53 plays 52. The last bar leads back to the first chord.
            add(3, 1, random_.chance(0.35) ? next + (next > root ? -1 : 1) : fifth, 0.7);
            break;
        }
        case MusicStyle::Bass::eighths:
            for (int e = 0; e < 8; ++e) {
                const int midi = e == 2 || e == 6 ? root + 12 : (e == 7 ? fifth : root);
                add(e * 0.5, 0.5, midi, e % 2 == 0 ? 0.85 : 0.65);
            }
            break;
    }
}

void MusicComposer::add_arpeggio(Score& score, int bar) {
    if (style_.arp_per_beat <= 0) return;
    std::vector<int> tones;
    for (int degree : chord(bar)) tones.push_back(into_octave(pitch(degree, style_.root), style_.root + 12));
    // Folding can leave the tones out of order, so they are sorted before the lowest is repeated
    // an octave up as the top of the run: 79, 83, 74 becomes 74, 79, 83, 86.
    std::sort(tones.begin(), tones.end());
    tones.push_back(tones[0] + 12);
    const int order[] = {0, 1, 2, 3, 2, 1};
    const Instrument instrument = style_.arp == MusicStyle::Part::bell ? Instrument::bell : Instrument::pluck;
    const int count = Score::kBeatsPerBar * style_.arp_per_beat;
    const double step = 1.0 / style_.arp_per_beat;
    for (int i = 0; i < count; ++i) {
        const double velocity = (i % style_.arp_per_beat == 0 ? 0.8 : 0.6) + 0.05 * random_.signed_unit();
        score.notes.push_back(
            {instrument, bar * 4.0 + i * step, step, tones[static_cast<size_t>(order[i % 6])], velocity});
    }
}

void MusicComposer::add_drums(Score& score, int bar, bool fill) {
    const double b = bar * 4.0;
    auto hit = [&](Instrument instrument, double beat, double velocity) {
        score.notes.push_back({instrument, b + beat, 0.25, 0, velocity + 0.05 * random_.signed_unit()});
    };
    const bool fills = style_.drums != MusicStyle::Drums::none && style_.drums != MusicStyle::Drums::shaker;
    // In a fill bar the regular snare and hats stop at beat 3 to clear the last beat for the roll;
    // the four_on_floor kick goes on beneath it.
    const double end = fill && fills ? 3.0 : 4.0;
    switch (style_.drums) {
        case MusicStyle::Drums::none:
            return;
        case MusicStyle::Drums::shaker:
            for (int e = 0; e < 8; ++e) hit(Instrument::shaker, e * 0.5, e % 2 ? 0.5 : 0.3);
            return;
        case MusicStyle::Drums::light:
            hit(Instrument::kick, 0, 0.9);
            hit(Instrument::kick, 2, 0.85);
            if (random_.chance(0.3)) hit(Instrument::kick, 2.5, 0.6);
            hit(Instrument::snare, 1, 0.7);
            if (end > 3.0) hit(Instrument::snare, 3, 0.7);
            for (int e = 0; e < end * 2; ++e) hit(Instrument::hat, e * 0.5, e % 2 ? 0.25 : 0.35);
            break;
        case MusicStyle::Drums::driving:
            hit(Instrument::kick, 0, 0.95);
            hit(Instrument::kick, 1.5, 0.7);
            hit(Instrument::kick, 2, 0.9);
            if (end > 3.0 && random_.chance(0.5)) hit(Instrument::kick, 3.5, 0.6);
            hit(Instrument::snare, 1, 0.75);
            if (end > 3.0) hit(Instrument::snare, 3, 0.75);
            for (int s = 0; s < end * 4; ++s) hit(Instrument::hat, s * 0.25, s % 2 ? 0.16 : 0.3);
            break;
        case MusicStyle::Drums::four_on_floor:
            for (int beat = 0; beat < 4; ++beat) hit(Instrument::kick, beat, 0.9);
            hit(Instrument::snare, 1, 0.6);
            if (end > 3.0) hit(Instrument::snare, 3, 0.6);
            for (int s = 0; s < end * 4; ++s) hit(Instrument::hat, s * 0.25, s % 4 == 2 ? 0.4 : 0.14);
            break;
    }
    if (fill) {
        // A short roll into the next section.
        for (int s = 0; s < 4; ++s) hit(Instrument::snare, 3.0 + s * 0.25, 0.4 + 0.12 * s);
    }
}

}  // namespace soundgen
