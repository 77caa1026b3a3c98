// The notes of a track on a beat grid, before they become sound.
#pragma once

#include <vector>

namespace soundgen {

struct Score {
    enum class Instrument { pad, bass, pluck, bell, lead, kick, snare, hat, shaker };
    struct Note {
        Instrument instrument;
        double beat;   // from the start of the track
        double beats;  // how long it is held
        int midi;      // pitch; unused by the drums
        double velocity;
    };

    int bars = 0;
    static constexpr int kBeatsPerBar = 4;
    std::vector<Note> notes;

    int beats() const { return bars * kBeatsPerBar; }
};

}  // namespace soundgen
