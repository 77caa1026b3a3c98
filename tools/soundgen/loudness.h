// Level measures and the normalisation that gives every track one loudness and no clipping.
#pragma once

#include <vector>

namespace soundgen {

class Loudness {
  public:
    // Root mean square of all samples, as a linear amplitude.
    static double rms(const std::vector<float>& samples);
    static double peak(const std::vector<float>& samples);
    static double to_db(double amplitude);

    // Scales so the peak is `peak`.
    static void normalise_peak(std::vector<float>& samples, double peak);
    // Scales to the RMS `target`, rounding off peaks above `ceiling` with a soft knee, repeated
    // until the RMS sits on the target with no sample above the ceiling. The knee acts on each
    // sample alone, so a continuous loop seam stays continuous.
    static void normalise_rms(std::vector<float>& samples, double target, double ceiling);
};

}  // namespace soundgen
