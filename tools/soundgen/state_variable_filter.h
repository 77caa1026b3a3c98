// A resonant two-pole filter (trapezoidal state-variable form) whose cutoff may move every sample.
#pragma once

namespace soundgen {

class StateVariableFilter {
  public:
    enum class Mode { lowpass, bandpass, highpass };

    StateVariableFilter(Mode mode, double q) : mode_(mode), k_(1.0 / q) {}

    // Sets the cutoff as a fraction of the sample rate (below 0.5).
    void set_cutoff(double cutoff_over_rate);
    double process(double x);

  private:
    Mode mode_;
    double k_;
    double g_ = 0.0;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace soundgen
