// How one music track goes: key, tempo, chord progression and the parts that play over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct MusicStyle {
    enum class Scale { major, minor, dorian };
    enum class Bass { halves, root_fifth, eighths };
    enum class Drums { none, shaker, light, driving, four_on_floor };
    enum class Part { pluck, bell, lead };

    std::string list;  // the music list the track belongs to
    std::string file;  // base name of the file
    std::string mood;  // a word for the manifest
    int root = 60;     // MIDI note of the tonic, in the bass's octave plus one
    Scale scale = Scale::major;
    double bpm = 100.0;
    std::vector<int> progression;  // one chord a bar, as scale degrees from 0
    Bass bass = Bass::halves;
    int arp_per_beat = 2;  // 0 for no arpeggio
    Part arp = Part::pluck;
    Drums drums = Drums::none;
    Part lead = Part::lead;
    double density = 0.5;           // 0 sparse, 1 busy melody
    std::string sections = "AABA";  // A and B: two melodies; C: the melody rests
    double min_seconds = 60.0;
    uint64_t seed = 1;
};

}  // namespace soundgen
