// Writes the score of a track from its style: chords, bass, arpeggio, drums and a melody.
#pragma once

#include <vector>

#include "tools/soundgen/music_style.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/synth_random.h"

namespace soundgen {

class MusicComposer {
  public:
    explicit MusicComposer(const MusicStyle& style);

    // Whole progressions, enough of them to last at least the style's minimum length.
    Score compose();

  private:
    // One melody note of a two-bar phrase: where it starts and ends on an eighth-note grid and
    // how far it moves in the scale from the note before.
    struct MotifNote {
        int slot;
        int length;
        int step;
        bool rest;
    };
    using Motif = std::vector<MotifNote>;

    int pitch(int degree, int base) const;
    std::vector<int> chord(int bar) const;
    Motif make_motif();
    void add_melody(Score& score, const Motif& motif, int first_bar, bool cadence, int shift);
    void add_chords(Score& score, int bar);
    void add_bass(Score& score, int bar);
    void add_arpeggio(Score& score, int bar);
    void add_drums(Score& score, int bar, bool fill);

    const MusicStyle& style_;
    const std::vector<int>& scale_;
    SynthRandom random_;
    int melody_degree_ = 7;
};

}  // namespace soundgen
